/*
 * Draws a square mask for the distortion: a black ground, the transparent things of the distortion
 * layers with one material, and then the opaque things of the other layers with a second.
 * AddPasses queues the pass only when the camera shows the distortion and a marker is on its
 * layer, so the mask is not drawn otherwise. Run acquires the texture, and Finish releases it
 * under the same name.
 */
#include "client/render/RenderMaskFeature.h"

#include "client/render/DistortionObj.h"
#include "client/render/StepSettings.h"

namespace lumora {

using namespace engine;

namespace {

constexpr const char* MaskName = "_MaskSoildColor";
constexpr int MaskDepthBits = 32;

// The array is static, so the returned span stays valid after the call.
std::span<const ShaderName> MaskedTags() {
    static const ShaderName tags[] = {"SRPDefaultUnlit",   "UniversalForward",  "UniversalForwardOnly",
                                      "FurRendererLayer1", "FurRendererLayer2", "FurRendererLayer3",
                                      "FurRendererLayer4", "FurRendererLayer5", "FurRendererLayer6",
                                      "FurRendererLayer7", "FurRendererLayer8"};
    return tags;
}

}  // namespace

void RenderMaskSetting::Describe(TypeBuilder<RenderMaskSetting>& type) {
    type.Field("Event", &RenderMaskSetting::Event, Stored)
        .Field("DistortionLayerMask", &RenderMaskSetting::DistortionLayerMask, Stored)
        .Field("OtherLayerMask", &RenderMaskSetting::OtherLayerMask, Stored)
        .Field("MaterialBlack", &RenderMaskSetting::MaterialBlack, Stored)
        .Field("MaterialWhite", &RenderMaskSetting::MaterialWhite, Stored)
        .Field("Resolution", &RenderMaskSetting::Resolution, Stored);
}

void RenderMaskRenderPass::Run(CameraFrame& frame) {
    CommandBuffer commands("AirDistortionMask");
    // The number behind the setting is the length of both edges in texels, so the mask is square
    // whatever the camera's shape.
    const int edge = static_cast<int>(m_Setting.Resolution);
    commands.SetTarget(
        commands.AcquireTemporary(MaskName, {.width = edge, .height = edge, .depthBits = MaskDepthBits}));
    commands.Clear(Color::Black());
    // This range starts one above LastOpaque and the next draw ends at LastOpaque, so nothing is
    // drawn by both, even when the two layer masks share a layer.
    frame.DrawVisible(commands, {.tags = MaskedTags(),
                                 .minQueue = RenderQueue::LastOpaque + 1,
                                 .layers = m_Setting.DistortionLayerMask,
                                 .order = DrawOrder::Transparent,
                                 .overrideMaterial = m_Setting.MaterialWhite});
    // The opaque things come second, so they paint over the first draw wherever they pass the
    // depth test.
    frame.DrawVisible(commands, {.tags = MaskedTags(),
                                 .maxQueue = RenderQueue::LastOpaque,
                                 .layers = m_Setting.OtherLayerMask,
                                 .overrideMaterial = m_Setting.MaterialBlack});
}

void RenderMaskRenderPass::Finish(CameraFrame&) {
    CommandBuffer().ReleaseTemporary(MaskName);
}

void RenderMaskFeature::Describe(TypeBuilder<RenderMaskFeature>& type) {
    DescribeSettings<&RenderMaskFeature::Setting>(type, "Setting");
}

void RenderMaskFeature::BuildPasses() {
    m_ScriptableMaskRenderPass.position = Setting->Event;
    // The settings are copied by value, so a later change to them reaches the pass only when
    // BuildPasses runs again.
    m_ScriptableMaskRenderPass.m_Setting = *Setting;
}

void RenderMaskFeature::AddPasses(CameraFrame& frame) {
    // The camera is checked first, which spares the walk through the marker list for cameras that
    // never show the distortion.
    if (DistortionObj::ShowsIn(frame.camera) && DistortionObj::AnyOnDistortionLayer()) {
        frame.Enqueue(m_ScriptableMaskRenderPass);
    }
}

}  // namespace lumora
