/*
 * Queues a pass that redraws the camera's colour through a material. Each frame AddPasses decides
 * whether the pass is needed and hands it the current material; Run then draws the colour into a
 * temporary texture and copies it back.
 */
#include "client/render/AirDistortionFeature.h"

#include "client/render/DistortionObj.h"
#include "client/render/StepSettings.h"

namespace lumora {

using namespace engine;

void AirDistortionRenderPass::Run(CameraFrame& frame) {
    static const ShaderName temporaryName("_TemporaryColorTexture");
    CommandBuffer commands("AirDistortion");
    const Ref<RenderTexture> distorted = commands.AcquireTemporary(temporaryName, frame.CopyDescription());
    // The detour is needed because a draw cannot reliably read the texture it is writing to. Only
    // this first blit uses the material; the second is a plain copy.
    commands.Blit(frame.color, distorted, blitMaterial, 0);
    commands.Blit(distorted, frame.color);
    commands.ReleaseTemporary(temporaryName);
}

void AirDistortionFeature::Settings::Describe(TypeBuilder<Settings>& type) {
    type.Field("Event", &Settings::Event, Stored)
        .Field("AirDistortionMaterial", &Settings::AirDistortionMaterial, Stored | Scripted);
}

void AirDistortionFeature::Describe(TypeBuilder<AirDistortionFeature>& type) {
    DescribeSettings<&AirDistortionFeature::settings>(type, "settings");
    type.Field("isFullScreen", &AirDistortionFeature::isFullScreen, Stored | Scripted | ReadOnly)
        .Field("blitMat", &AirDistortionFeature::blitMat, Scripted | ReadOnly);
}

void AirDistortionFeature::ChangeIsFullScreen(bool fullScreen) {
    isFullScreen = fullScreen;
    // Without a material only the flag changes; a material provided later does not get the keyword
    // from here.
    if (blitMat) blitMat->SetKeyword("_FULLSCREEN", fullScreen);
}

void AirDistortionFeature::BuildPasses() {
    _airDistortionRenderPass.position = settings->Event;
}

void AirDistortionFeature::AddPasses(CameraFrame& frame) {
    if (!blitMat || !DistortionObj::ShowsIn(frame.camera)) return;
    // Full screen skips the layer test, but not the material and camera tests above.
    if (!isFullScreen && !DistortionObj::AnyOnDistortionLayer()) return;
    // Handed over every frame, so a replaced material takes effect at once.
    _airDistortionRenderPass.blitMaterial = blitMat;
    frame.Enqueue(_airDistortionRenderPass);
}

}  // namespace lumora
