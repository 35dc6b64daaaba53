--- The graphics settings: what the player can choose, and the menu's page for it.
local Gallery = require "Gallery"
local Ui = require "Ui"

local T = require "Texts" {
    CN = {
        title = "设置", gallery = "特效展厅", otherLanguage = "English",
        Shadows = "阴影", Bloom = "泛光", Resolution = "分辨率", Smoothing = "抗锯齿",
        Hdr = "高动态范围", Tonemapping = "色调映射", Colors = "色彩调整", Shafts = "体积光", Zoom = "径向模糊", Glass = "玻璃折射",
        off = "关", low = "低", medium = "中", high = "高",
    },
    English = {
        title = "Settings", gallery = "Effects gallery", otherLanguage = "简体中文",
        Shadows = "Shadows", Bloom = "Bloom", Resolution = "Resolution", Smoothing = "Smooth edges",
        Hdr = "High dynamic range", Tonemapping = "Tonemapping", Colors = "Colour grading", Shafts = "Light shafts",
        Zoom = "Zoom blur", Glass = "Glass",
        off = "Off", low = "Low", medium = "Medium", high = "High",
    },
}

local Settings = { title = T.title }

local Bundle = "ui/settings.ab"
local Levels = { T.off, T.low, T.medium, T.high }

--- A choice with `options` has the place of one as its value, from 0; any other is on or off.
local Choices = {
    { name = "Shadows", options = Levels, value = 2, apply = function(quality, level)
        quality:SetupShadowEnabled(level > 0)
        quality:SetupShadowResolution(math.max(level - 1, 0))
    end },
    { name = "Bloom", options = Levels, value = 3, apply = function(quality, level)
        quality:SetupBloom(level > 0, level - 1)
    end },
    { name = "Resolution", options = { "50 %", "75 %", "100 %" }, value = 2, apply = function(quality, level)
        quality:SetupRenderScale(0.5 + level / 4)
    end },
    { name = "Smoothing", options = { T.off, "2×", "4×" }, value = 0, apply = function(quality, level)
        quality:SetupMsaaQuality(2 ^ level)
    end },
    { name = "Hdr", value = true, apply = function(quality, on) quality:SetupSupportsHDR(on) end },
    { name = "Tonemapping", value = true, apply = function(quality, on) quality:SetupToneMapping(on) end },
    { name = "Colors", value = true, apply = function(quality, on) quality:SetupColorAdjustments(on) end },
    { name = "Shafts", value = false, apply = function(quality, on)
        quality:SetupVolumetricLight(on)
        quality:SetupCustomDepthTexture(on) -- it tells the shafts what hides the sun
    end },
    { name = "Zoom", value = true, apply = function(quality, on) quality:SetupZoomBlur(on, 0, 8, 1) end },
    { name = "Glass", value = true, apply = function(quality, on) quality:SetupGrabTexture(on) end },
}

local function Choose(choice, value)
    choice.value = value
    choice.apply(RenderQualityManager.Instance, value)
end

local function AddRow(list, choice)
    local row = Ui.Open(Bundle, choice.options and "Levels" or "Switch", list)
    row.name = choice.name
    Ui.SetText(row, "Label", T[choice.name])
    local control
    if choice.options then
        control = Ui.Get(row, "Choice", Engine.DropDown)
        control.options = choice.options
        control.value = choice.value
    else
        control = row:GetComponent(Engine.Toggle)
        control.isOn = choice.value
    end
    control.onValueChanged:Add(function(value) Choose(choice, value) end)
end

local function ApplyAll()
    for _, choice in ipairs(Choices) do Choose(choice, choice.value) end
end

--- Call it once the scene's main camera is there.
function Settings.Start()
    -- The manager outlasts a restart of the scripts, and finds the new camera's profile only when it is enabled.
    local quality = RenderQualityManager.Instance
    quality.enabled = false
    quality.enabled = true
    ApplyAll()
end

--- Builds the page below `parent`, and returns it.
function Settings.Open(parent)
    local page = Ui.Open(Bundle, "Settings", parent)
    for _, choice in ipairs(Choices) do AddRow(page:FindChild("Choices"), choice) end
    Ui.Button(page, "Gallery", T.gallery, function() Gallery.Enter(ApplyAll) end)
    -- The client starts over in the other language, from the update screen. Meanwhile it unloads the world's
    -- assets while their scene is still there, which therefore is no longer drawn.
    Ui.Button(page, "Language", T.otherLanguage, function()
        Engine.Camera.main.enabled = false
        Lang.SwitchLanguage(Lang.CurrentLang == "CN" and "English" or "CN")
    end)
    return page
end

return Settings
