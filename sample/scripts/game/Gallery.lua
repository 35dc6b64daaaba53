--- A terrace above the meadow that shows the render steps and screen effects, one at a time.
local Ui = require "Ui"

local Gallery = {}

local T = require "Texts" {
    CN = {
        back = "返回", Ripple = "水波", Zoom = "冲刺", Flash = "黑白闪", Shafts = "体积光", Focus = "景深", Heat = "热浪",
        Clay = "素模", Photo = "拍照", Dialogue = "对话描边", Fade = "虚化", Splash = "涟漪", Dizzy = "眩晕", Sepia = "回忆",
    },
    English = {
        back = "Back", Ripple = "Ripple", Zoom = "Zoom", Flash = "Flash", Shafts = "Shafts", Focus = "Focus",
        Heat = "Heat", Clay = "Clay", Photo = "Photo", Dialogue = "Dialogue", Fade = "Fade", Splash = "Splash",
        Dizzy = "Dizzy", Sepia = "Sepia",
    },
}

local UiBundle = "ui/settings.ab"
local Vec3 = Engine.Vec3

local terrace, camera, eye, model, effects, renderer

local function Step(name)
    return ScriptUtils.GetRendererFeature(renderer, name)
end

--- Turns the terrace so that the sun stands that many degrees to the right of where the camera looks.
local function FaceSun(degrees)
    terrace.transform.eulerAngles = Vec3.New(0, Engine.Light.main.transform.eulerAngles.y + 180 - degrees, 0)
end

local function ShowShafts(on)
    RenderQualityManager.Instance:SetupVolumetricLight(on)
    RenderQualityManager.Instance:SetupCustomDepthTexture(on)
    FaceSun(on and 8 or 130)
    eye.transform.localPosition = on and Vec3.New(0.4, 0.7, 1.6) or Vec3.New(0, 2.1, -6.2)
    eye.transform.localEulerAngles = Vec3.New(on and -22 or 4, 0, 0)
end

--- Each is called with true when it is chosen, and with false when another one is.
local Effects = {
    { "Ripple", function(on)
        effects:GetComponent(WaterWaveEffectComponent):StartPlayWaterEffect(0.5, 0.5, on and 2 or 0, 60, -25, 1.5, 0.3, 0.6, 1)
    end },
    { "Zoom", function(on) RenderQualityManager.Instance:StartZoom(on and 1 or 0, 30) end },
    { "Flash", function(on) Step("WhiteBlackFlashFeature").m_Fade = on and 1 or 0 end },
    { "Shafts", ShowShafts },
    { "Focus", function(on)
        local lens = on and "mode:2,focusDistance:5.8,focalLength:150,aperture:4" or "mode:0"
        effects:GetComponent(DepthOfFieldComponent):ActiveDepthOfField(lens)
    end },
    { "Heat", function(on) ScriptUtils.ChangeDistortionMatIsFull(renderer, on) end },
    { "Clay", function(on) Step("CameraSetReplacementShaderFeature").active = on end },
    { "Photo", function(on)
        camera.isCopySingleFrameColor = on
        if on then camera:Render() end
        camera.isCopySingleFrameColor = false
    end },
    { "Dialogue", function(on) eye.name = on and "NpcDialogCamera" or "GalleryCamera" end },
    { "Fade", function(on) ScriptUtils.ChangeModelAlphaByTime(on, model, 0.45) end },
    { "Splash", function(on)
        if not on then return ScriptUtils.EndWaterWaveEffect(eye) end
        ScriptUtils.ShowWaterWaveEffect(eye, 0.3, 0.4, 0.8, 0.6, 85, -25, 0.3)
    end },
    { "Dizzy", function(on)
        if not on then return ScriptUtils.EndRadialBlurEffect(eye) end
        ScriptUtils.StartRadialBlurEffect(eye, 2, 0.15, 0.13)
    end },
    { "Sepia", function(on)
        if not on then return ScriptUtils.EndColorAdjustEffect(eye) end
        ScriptUtils.StartColorAdjustEffect(eye, Engine.Color.New(1.06, 0.93, 0.72), 1, 1.05, 0.2, 1)
    end },
}

local chosen

local function Choose(effect)
    if chosen then chosen(false) end
    chosen = effect
    if chosen then chosen(true) end
end

local function BuildTerrace(profile)
    terrace = AssetBundleManager.LoadAsset("scenes/gallery.ab", "Gallery", Engine.Template):Instantiate()
    eye, model, effects = terrace:FindChild("GalleryCamera"), terrace:FindChild("Model"), terrace:FindChild("Effects")
    camera = eye:GetComponent(Engine.Camera)
    renderer = camera.pipelineRenderer
    eye:GetComponent(Engine.Volume).sharedProfile = profile
    FaceSun(130)

    ScriptUtils.SetEffectLayer(model, Engine.Layers.NumberOf("Npc"))
    ScriptUtils.ChangeModelAlphaByTime(false, model, 1)
    ScriptUtils.ChangeDistortionMat(renderer, Step("AirDistortionFeature").settings.AirDistortionMaterial)
    AssetBundleManager.WaterWaveShader = Engine.Shader.Find("Custom/Ripple")
    AssetBundleManager.BlurCenterShader = Engine.Shader.Find("Custom/CenterBlur")
    AssetBundleManager.ColorAdjustEffectShader = Engine.Shader.Find("Custom/ColorAdjust")
end

local function TearDownTerrace()
    Choose(nil)
    camera.isCanDestorySFCRT = true -- the photo is freed when the camera next draws
    camera:Render()
    terrace:Destroy()
end

local function AddButton(screen, name, text, action)
    local row = screen:FindChild("Buttons")
    Ui.Open(UiBundle, "Effect", row).name = name
    Ui.Button(row, name, text, action)
end

--- Takes the place of the world's camera and of all screens until the player goes back. Some effects change the
--- quality settings, which `onLeft` should put right.
function Gallery.Enter(onLeft)
    local worldCamera, screens = Engine.Camera.main, Engine.SceneObject.Find("UI_Root/Screens")
    worldCamera.enabled = false
    screens:SetActive(false)
    BuildTerrace(RenderQualityManager.Instance.volumeProfile)

    local screen = Ui.Open(UiBundle, "GalleryBar", Engine.SceneObject.Find("UI_Root/Top"))
    for _, effect in ipairs(Effects) do
        local name, show = effect[1], effect[2]
        AddButton(screen, name, T[name], function() Choose(show) end)
    end
    AddButton(screen, "Back", T.back, function()
        TearDownTerrace()
        screen:Destroy()
        screens:SetActive(true)
        worldCamera.enabled = true
        onLeft()
    end)
end

return Gallery
