/*
 * Draws light shafts by masking the occluders into a reduced texture, blurring that radially from
 * the sun's place on screen and laying the result over the picture. The shafts texture outlives
 * the frame, so frames between redraws combine the new picture with older shafts. Run decides
 * whether a redraw is due, DrawShafts fills the texture, and Finish drops what belongs to the
 * single frame. The step asks the pass to drop idle shafts before it decides whether to enqueue
 * it.
 */
#include "client/render/VolumetricLightScattering.h"

#include "client/render/StepSettings.h"
#include "engine/graphics/ShaderGlobals.h"
#include "engine/pipeline/Atmosphere.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace lumora {

using namespace engine;

namespace {

constexpr const char* OccludersName = "_OccludersMap";
constexpr const char* ShaftsName = "_VolumetricLightTex";
constexpr const char* CompositeName = "_TemporaryColorTexture";
/// The size of the shafts, relative to that of the occluders.
constexpr float ShaftsScale = 0.9f;

// Scales the camera's size by the volume's resolution scale and a further factor, with at least 1
// pixel per edge. For 1920 by 1080, a resolution scale of 0.5 and a further 0.9 give 864 by 486.
RenderTextureDescription Reduced(const CameraFrame& frame, float furtherScale) {
    const float scale = VolumeStack::Get<VolumetricLight>().resolutionScale.Get();
    RenderTextureDescription description = frame.CopyDescription();
    for (int* edge : {&description.width, &description.height}) {
        *edge = std::max(RoundToInt(scale * static_cast<float>(*edge) * furtherScale), 1);
    }
    return description;
}

}  // namespace

void VolumetricLightScatteringSettings::Describe(TypeBuilder<VolumetricLightScatteringSettings>& type) {
    using Settings = VolumetricLightScatteringSettings;
    type.Field("renderPassEvent", &Settings::renderPassEvent, Stored)
        .Field("occludersMaterial", &Settings::occludersMaterial, Stored)
        .Field("radialBlurMaterial", &Settings::radialBlurMaterial, Stored)
        .Field("blitMaterial", &Settings::blitMaterial, Stored)
        .Field("maxNumSamples", &Settings::maxNumSamples, Stored | Scripted);
}

// Adds how directly the view faces the light to how far it tilts upwards, then divides by the
// range. Looking straight up into light that falls straight down gives 1 + 1 = 2, so a range of 4
// yields 0.5 and a range of 2 or less gives the full 1.
float ShaftFader(Vec3 viewDirection, Vec3 sunDirection, float fadeRange) {
    return Clamp01((glm::dot(-viewDirection, sunDirection) + glm::dot(viewDirection, Axis::Up)) / fadeRange);
}

void LightScatteringPass::Run(CameraFrame& frame) {
    const Ref<Light> sun = Atmosphere::Current().sun;
    if (!_settings.occludersMaterial || !_settings.radialBlurMaterial || !_settings.blitMaterial) return;
    if (!sun || !sun->IsEnabled()) return;
    // Set only after the checks above, so that frames without a sun or a material do not keep the
    // shafts alive.
    lastUsedFrame = Time::FrameCount();

    const RenderTextureDescription description = Reduced(frame, ShaftsScale);
    // A changed description, as after a resize, calls for another texture. That one does not hold
    // this camera's shafts yet, so it is drawn at once, whatever the frame interval says.
    const bool hasNoShafts = !shafts.Get() || shafts.Get()->Description() != description;
    if (hasNoShafts) shafts = BorrowedTexture(description);

    CommandBuffer commands("VolumetricLightScattering");
    const int skipFrameNum = VolumeStack::Get<VolumetricLight>().skipFrameNum.Get();
    // With a skipFrameNum of 3 and a redraw in frame 10, frames 11 and 12 reuse the shafts and
    // frame 13 draws them again.
    const bool isDue = Time::FrameCount() - _lastRenderFrameTime >= skipFrameNum;
    if (hasNoShafts || isDue || frame.camera.kind == CameraKind::SceneView) DrawShafts(commands, frame, *sun);

    // Needed on frames without a redraw too, because Finish clears this binding each time.
    ShaderGlobals::Properties().SetTexture(ShaftsName, shafts.Get());
    // The combined picture goes through a temporary, since the blit reads the frame's colour and
    // cannot write to it at the same time.
    const Ref<RenderTexture> composite = commands.AcquireTemporary(CompositeName, frame.CopyDescription());
    commands.Blit(frame.color, composite, _settings.blitMaterial);
    commands.Blit(composite, frame.color);
}

void LightScatteringPass::DrawShafts(CommandBuffer& commands, const CameraFrame& frame, const Light& sun) {
    const Camera& camera = frame.camera;
    // Scene view and preview cameras leave the counter alone, so their redraws do not put off the
    // next one for the other cameras.
    if (camera.kind != CameraKind::SceneView && camera.kind != CameraKind::Preview) {
        _lastRenderFrameTime = Time::FrameCount();
    }
    const Ref<RenderTexture> occluders = commands.AcquireTemporary(OccludersName, Reduced(frame, 1));
    commands.Blit(camera.target, occluders, _settings.occludersMaterial);
    // The values must be on the material before the radial blur below uses it.
    SetBlurValues(camera, sun);
    commands.Blit(occluders, shafts.Get(), _settings.radialBlurMaterial);
}

void LightScatteringPass::SetBlurValues(const Camera& camera, const Light& sun) const {
    const VolumetricLight& light = VolumeStack::Get<VolumetricLight>();
    const Transform& eye = camera.GetTransform();
    // The offset is added without normalising the sum, so it moves both the blur's centre and the
    // fader.
    const Vec3 sunDirection = sun.GetTransform().Forward() + light.sunOffset.Get();
    // A point straight behind the camera is projected to the same place as the sun in front of it.
    const Vec2 center = camera.WorldToViewportPoint(eye.Position() + sunDirection);
    const float fader = ShaftFader(eye.Forward(), sunDirection, light.fadeRange.Get());

    Material& blur = *_settings.radialBlurMaterial;
    blur.SetColor("_Color", light.sunColor.Get());
    blur.SetVector("_Center", Vec4(center, 0, 0));
    blur.SetFloat("_BlurWidth", light.blurWidth.Get());
    blur.SetInt("_NumSamples", light.numSamples.Get());
    blur.SetFloat("_Intensity", fader * light.intensity.Get());
    if (light.IsUseLegacy()) blur.SetInt("_MaxNumSamples", _settings.maxNumSamples);
}

void LightScatteringPass::Finish(CameraFrame&) {
    CommandBuffer commands;
    commands.ReleaseTemporary(OccludersName);
    commands.ReleaseTemporary(CompositeName);
    // Unbinds the shafts, so that later draws do not sample a texture that this pass may hand back
    // or replace.
    ShaderGlobals::Properties().SetTexture(ShaftsName, {});
}

void LightScatteringPass::DropIdleShafts() {
    // Shafts last used in frame 10 are kept in frame 11 and dropped in frame 12.
    if (Time::FrameCount() - lastUsedFrame > 1) shafts = {};
}

void VolumetricLightScattering::Describe(TypeBuilder<VolumetricLightScattering>& type) {
    DescribeSettings<&VolumetricLightScattering::_settings>(type, "_settings");
}

void VolumetricLightScattering::AddPasses(CameraFrame& frame) {
    // Called even while the effect is inactive, since Run is not there to replace the texture
    // then.
    _scriptablePass.DropIdleShafts();
    if (ShowsEffect<VolumetricLight>(frame)) frame.Enqueue(_scriptablePass);
}

}  // namespace lumora
