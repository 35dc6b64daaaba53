--- The scene, blurred, for a raw image behind a full-screen menu.
local Backdrop = {}

local OverlayRenderer = 1

--- Takes the picture once and gives it to `image`.
function Backdrop.Show(image)
    local scene, ui = Engine.Camera.main, ScriptUtils.UICamera
    scene:AddOverlay(ui)
    ui.rendererIndex, ui.isCanDestoryUIBackBlur, ui.UIBackBlurType = OverlayRenderer, false, 1
    scene:Render()
    ui.UIBackBlurType = 0
    image.texture = Engine.ShaderGlobals.properties:GetTexture("_UIBackBlurTexture")
end

--- Frees the picture.
function Backdrop.Release()
    ScriptUtils.UICamera.isCanDestoryUIBackBlur = true
end

return Backdrop
