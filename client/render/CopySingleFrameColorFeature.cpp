/*
 * Decides for each camera frame whether the kept picture is freed, taken again or left alone.
 * BuildPasses gives the pass its position and material, and AddPasses then acts on the two camera
 * flags and hands the pass its target just before queuing it.
 */
#include "client/render/CopySingleFrameColorFeature.h"

#include "client/render/StepSettings.h"

namespace lumora {

using namespace engine;

void CopySingleFrameColorFeature::Settings::Describe(TypeBuilder<Settings>& type) {
    type.Field("passEvent", &Settings::passEvent, Stored)
        .Field("downsamplingMethod", &Settings::downsamplingMethod, Stored)
        .Field("blitMaterial", &Settings::blitMaterial, Stored);
}

void CopySingleFrameColorFeature::Describe(TypeBuilder<CopySingleFrameColorFeature>& type) {
    DescribeSettings<&CopySingleFrameColorFeature::m__Sttings>(type, "m__Sttings");
}

void CopySingleFrameColorFeature::BuildPasses() {
    m_CopySingleFrameColorPass.position = m__Sttings->passEvent;
    m_CopySingleFrameColorPass.m_CopyColorMaterial = m__Sttings->blitMaterial;
}

void CopySingleFrameColorFeature::AddPasses(CameraFrame& frame) {
    // The release comes first, so a frame with both flags drops the old picture before it asks for
    // a new one.
    if (frame.flags.isCanDestorySFCRT) m_SingleFrameColorRT.Release();
    // Leaving here does not touch a picture that is already kept.
    if (!frame.flags.isCopySingleFrameColor || !m__Sttings->blitMaterial) return;
    m_CopySingleFrameColorPass.Setup(m_SingleFrameColorRT.Require(frame), "_CameraSingleFrameTexture");
    frame.Enqueue(m_CopySingleFrameColorPass);
}

}  // namespace lumora
