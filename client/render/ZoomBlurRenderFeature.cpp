/*
 * Blurs the screen towards a focus point at reduced size, optionally softens the result with
 * repeated bloom passes, and stretches it back over the frame. Strength and focus come from the
 * blended ZoomBlur volume, while materials, sizes and step count come from the step's settings.
 * The pass refers to those settings directly, so Run sees changes to them without the passes being
 * built again.
 */
#include "client/render/ZoomBlurRenderFeature.h"

#include "client/render/ScreenOverrides.h"
#include "client/render/StepSettings.h"

namespace lumora {

using namespace engine;

namespace {

/// Far more than can be seen, and few enough for a frame to end.
constexpr int MaxBloomSteps = 64;

}  // namespace

void ZoomBlurRenderSetting::Describe(TypeBuilder<ZoomBlurRenderSetting>& type) {
    type.Field("renderPassEvent", &ZoomBlurRenderSetting::renderPassEvent, Stored | Scripted)
        .Field("material", &ZoomBlurRenderSetting::material, Stored | Scripted)
        .Field("bloomMaterial", &ZoomBlurRenderSetting::bloomMaterial, Stored | Scripted)
        .Field("bloomStep", &ZoomBlurRenderSetting::bloomStep, Stored | Scripted)
        .Field("centerRaduis", &ZoomBlurRenderSetting::centerRaduis, Stored | Scripted)
        .Field("downSample", &ZoomBlurRenderSetting::downSample, Stored | Scripted);
}

// Both materials need the same centre and radius, so that the bloom treats the same region as the
// zoom blur.
void ZoomBlurPass::SetFocus(Material& material) const {
    material.SetVector("_FocusScreenPosition",
                       Vec4(VolumeStack::Get<ZoomBlur>().focusScreenPosition.Get(), 0, 0));
    material.SetFloat("_CenterRaduis", m_settings.centerRaduis);
}

void ZoomBlurPass::Run(CameraFrame& frame) {
    if (!HasMaterial(m_settings.material)) return;
    const ZoomBlur& zoomBlur = VolumeStack::Get<ZoomBlur>();
    m_settings.material->SetFloat("_FocusPower", zoomBlur.focusPower.Get());
    m_settings.material->SetInt("_FocusDetail", zoomBlur.focusDetail.Get());
    SetFocus(*m_settings.material);

    CommandBuffer commands("Render ZoomBlur Effects");
    // Both temporaries share one description, because the bloom passes swap the picture between
    // them.
    const RenderTextureDescription description = Reduced(frame, m_settings.downSample);
    const Ref<RenderTexture> blurred = commands.AcquireTemporary(FirstTemporary, description);
    const Ref<RenderTexture> work = commands.AcquireTemporary(SecondTemporary, description);
    commands.Blit(frame.color, blurred, m_settings.material);
    if (m_settings.bloomMaterial) {
        SetFocus(*m_settings.bloomMaterial);
        // A bloomStep of 100 is cut to 64, and 0 or less skips the loop. Each round ends in the
        // blurred texture, so the last blit can read from there however many rounds ran.
        for (int step = 0; step < std::min(m_settings.bloomStep, MaxBloomSteps); ++step) {
            commands.Blit(blurred, work, m_settings.bloomMaterial, 0);
            commands.Blit(work, blurred, m_settings.bloomMaterial, 1);
        }
    }
    commands.Blit(blurred, frame.color);
}

void ZoomBlurRenderFeature::Describe(TypeBuilder<ZoomBlurRenderFeature>& type) {
    DescribeSettings<&ZoomBlurRenderFeature::settings>(type, "settings");
}

void ZoomBlurRenderFeature::AddPasses(CameraFrame& frame) {
    if (ShowsEffect<ZoomBlur>(frame)) frame.Enqueue(zoomBlurPass);
}

}  // namespace lumora
