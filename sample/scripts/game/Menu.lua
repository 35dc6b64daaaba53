--- The full-screen menu over the blurred world. Its one page is the settings.
local Backdrop = require "Backdrop"
local Settings = require "Settings"
local Ui = require "Ui"

local T = require "Texts" {
    CN = { menu = "菜单", close = "关闭" },
    English = { menu = "Menu", close = "Close" },
}

local Menu = {}

local Bundle = "ui/settings.ab"

local screen

function Menu.Name()
    return T.menu
end

function Menu.Close()
    if not screen then return end
    screen:Destroy()
    screen = nil
    Backdrop.Release()
end

--- Opens the menu, or closes it when it is open.
function Menu.Toggle()
    if screen then return Menu.Close() end
    screen = Ui.Open(Bundle, "Menu")
    Backdrop.Show(Ui.Get(screen, "Backdrop", Engine.RawImage))
    Ui.SetText(screen, "Title", Settings.title)
    Settings.Open(screen:FindChild("Page"))
    Ui.Button(screen, "Close", T.close, Menu.Close)
end

return Menu
