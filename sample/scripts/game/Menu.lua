--- The menu over the blurred world, with three tabs: the chat that the game server passes round, a bag of ten
--- thousand gems, and the graphics settings. Tapping a gem, or a link in the chat, shows it in a dialog.
local Backdrop = require "Backdrop"
local Server = require "Server"
local Settings = require "Settings"
local Ui = require "Ui"

local T = require "Texts" {
    CN = {
        chat = "聊天", bag = "背包", settings = Settings.title, send = "发送", close = "关闭", placeholder = "说点什么…",
        welcome = "{smile} 欢迎来到草地！ <u>请友善待人</u> {heart}",
        offer = "<url=item_3>{star} 月之宝石 {star}</url>",
        gem = "宝石 %d", locked = "（未解锁）", owned = "已拥有，点击以使用",
        said = "<color=#ffd080>%s</color>：%s",
    },
    English = {
        chat = "Chat", bag = "Bag", settings = Settings.title, send = "Send", close = "Close",
        placeholder = "Say something…",
        welcome = "{smile} Welcome to the meadow! <u>Be kind to each other</u> {heart}",
        offer = "<url=item_3>{star} Moon gem {star}</url>",
        gem = "Gem %d", locked = "(locked)", owned = "Yours. Tap to use it.",
        said = "<color=#ffd080>%s</color>: %s",
    },
}

local Menu = {}

local Bundle = "ui/menu.ab"
local BagSize = 10000
local MiddleCenter = 4
local FadeSeconds = 0.2

local screen, dialog
local chatLines
local cellIndices = {} -- the index that each bag cell shows, by the cell's name

local function IsLocked(index)
    return index % 7 == 6
end

local function ShowGem(index)
    Ui.SetText(dialog, "Title", T.gem:format(index + 1))
    Ui.SetText(dialog, "Text", IsLocked(index) and T.locked or T.owned)
    ScriptUtils.SetImageGray(Ui.Get(dialog, "Gem", ExtendedImage), not IsLocked(index))
    dialog:SetActive(true)
    ScriptUtils.SetPop(dialog)
    TweenPlayer.Get(dialog):RunAllTween()
end

local function HideGem()
    TweenAgent.fade(dialog, 1, 0, FadeSeconds, function() dialog:SetActive(false) end, nil)
end

--- Adds a line to the chat, and keeps the newest in view.
local function AddLine(text, name)
    local line = Ui.Open(Bundle, "ChatLine", chatLines:FindChild("Content"))
    line.name = name or "Line"
    local label = line:GetComponent(EmojiText)
    label.text = text
    label:SetOnHrefClick(function(target) ShowGem(tonumber(target:match("%d+")) - 1) end, line)
    if name then ScriptUtils.SetTextAlignment(label, MiddleCenter) end
    LuaUIEventListener.SetParentScrollRect(line, chatLines)
    ScriptUtils.ScrollVerticalNormalizedPosition(chatLines:GetComponent(Engine.ScrollArea), 0)
end

local function OpenChat(page)
    chatLines = page:FindChild("Lines")
    local input = Ui.Get(page, "Input", Engine.InputField)
    Ui.SetText(page, "Input/Placeholder", T.placeholder)
    Ui.Button(page, "Send", T.send, function()
        if input.text == "" then return end
        Server.Send(Server.Chat, input.text)
        input.text = ""
    end)
    Server.On(Server.Chat, function(body)
        local name = body:ReadString()
        AddLine(T.said:format(name, body:ReadString()))
    end)
    AddLine(T.welcome)
    AddLine(T.offer, "Offer")
end

local function FillCell(cell, index)
    cellIndices[cell.name] = index
    Ui.SetText(cell, "Label", T.gem:format(index + 1))
    ScriptUtils.SetImageGray(Ui.Get(cell, "Icon", ExtendedImage), not IsLocked(index))
end

local function OpenBag(page)
    local template = Ui.Open(Bundle, "BagCell", page)
    template:SetActive(false)
    local made = 0
    local list = Ui.Get(page, "List", LoopScrollRectController)
    list:Init(template, BagSize, function(cell)
        made = made + 1
        cell.name = "Gem" .. made
        LuaUIEventListener.SetParentScrollRect(cell, page:FindChild("List"))
        LuaUIEventListener.SetOnClick(cell, function() ShowGem(cellIndices[cell.name]) end)
    end, FillCell, nil)
end

local function ConnectTabs()
    local tabs = Ui.Get(screen, "Panel/Tabs", TabGroup)
    local pages = screen:FindChild("Panel/Pages")
    for name, text in pairs { Chat = T.chat, Bag = T.bag, Settings = T.settings } do
        Ui.SetText(screen, "Panel/Tabs/" .. name .. "/Label", text)
    end
    -- Each page is filled when it is first shown, and so has its size by then.
    local fillers = { [1] = OpenBag, [2] = Settings.Open }
    tabs:addEvent(function(index)
        local fill = fillers[index]
        fillers[index] = nil
        if fill then fill(pages:FindChild(index == 1 and "Bag" or "Settings")) end
    end)
end

local function Open()
    AssetBundleManager.Emoji = AssetBundleManager.LoadAsset(Bundle, "Emoji", EmojiAtlasTable)
    screen = Ui.Open(Bundle, "Menu")
    Backdrop.Show(Ui.Get(screen, "Backdrop", Engine.RawImage))
    dialog = screen:FindChild("Dialog")
    Ui.Button(screen, "Panel/Close", "×", Menu.Toggle)
    Ui.Button(dialog, "Close", T.close, HideGem)
    ConnectTabs()
    OpenChat(screen:FindChild("Panel/Pages/Chat"))
end

--- Shows the menu, or hides it again.
function Menu.Toggle()
    if not screen then return Open() end
    if screen.activeSelf then
        screen:SetActive(false)
        Backdrop.Release()
    else
        screen:SetActive(true)
        Backdrop.Show(Ui.Get(screen, "Backdrop", Engine.RawImage))
    end
end

return Menu
