/*
 * Grabs the camera's colour into a temporary and then draws the things whose shader passes carry
 * the configured tags. BuildPasses fills both passes from the settings, and AddPasses queues them
 * together or not at all. The temporary that GrabPass::Run acquires is held until GrabPass::Finish
 * releases it under the same name.
 */
#include "client/render/CustomGrabPassFeature.h"

#include "client/render/StepSettings.h"
#include "client/render/TextureSizes.h"

namespace lumora {

using namespace engine;

RenderTextureDescription GrabPass::DescriptionFor(const CameraFrame& frame) const {
    RenderTextureDescription description = frame.CopyDescription();
    // The same description under the same name gives the pipeline's own copy.
    if (frame.hasOpaqueTexture) return description;
    // Bilinear2x divides the edges by 2, and both Box4x and Bilinear4x divide them by 4, so 1920
    // by 1080 becomes 960 by 540 or 480 by 270.
    if (downsamplingMethod != Downsampling::None) {
        return DividedBy(description, downsamplingMethod == Downsampling::Bilinear2x ? 2 : 4);
    }
    // A full-size copy has one texel for each pixel, so point filtering loses nothing when it is
    // read at the same place.
    description.filter = TextureFilter::Point;
    return description;
}

void GrabPass::Run(CameraFrame& frame) {
    CommandBuffer commands(PASS_NAME);
    const Ref<RenderTexture> grabbed =
        commands.AcquireTemporary(CameraFrame::OpaqueTexture, DescriptionFor(frame));
    commands.Blit(frame.color, grabbed, blitMaterial, 0);
}

void GrabPass::Finish(CameraFrame&) {
    // The release goes by name through a new command buffer, since the one in Run ended with that
    // method.
    CommandBuffer().ReleaseTemporary(CameraFrame::OpaqueTexture);
}

void CustomGrabPassFeature::Settings::Describe(TypeBuilder<Settings>& type) {
    type.Field("passEvent", &Settings::passEvent, Stored)
        .Field("downsamplingMethod", &Settings::downsamplingMethod, Stored)
        .Field("shaderTagStrings", &Settings::shaderTagStrings, Stored)
        .Field("blitMaterial", &Settings::blitMaterial, Stored);
}

void CustomGrabPassFeature::Describe(TypeBuilder<CustomGrabPassFeature>& type) {
    DescribeSettings<&CustomGrabPassFeature::_settings>(type, "_settings");
}

void CustomGrabPassFeature::BuildPasses() {
    _grabPass.position = _settings->passEvent;
    _grabPass.downsamplingMethod = _settings->downsamplingMethod;
    _grabPass.blitMaterial = _settings->blitMaterial;

    // One position after the grab, so that the copy exists when the tagged things are drawn.
    _renderPass.position = ToInt(_settings->passEvent + 1.0);
    _renderPass.tags.assign(_settings->shaderTagStrings.begin(), _settings->shaderTagStrings.end());
    _renderPass.filter.order = DrawOrder::Transparent;
}

void CustomGrabPassFeature::AddPasses(CameraFrame& frame) {
    if (!_settings->blitMaterial) return;
    // The scene view grabs even without the flag; every other camera needs `grabScreen`.
    if (!frame.flags.grabScreen && frame.camera.kind != CameraKind::SceneView) return;
    frame.Enqueue(_grabPass);
    frame.Enqueue(_renderPass);
}

}  // namespace lumora
