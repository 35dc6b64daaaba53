/*
 * Copies the scene into a small kept texture, blurs that copy in place and leaves it bound as a
 * global texture for UI shaders. AddPasses runs per camera frame: it first honours a release
 * request, then stops unless the frame asks for a back blur. The copy pass must run before the
 * blur pass, which takes the copy as both its input and its final target.
 */
#include "client/render/UIBackBlurFeature.h"

#include "client/render/StepSettings.h"
#include "engine/graphics/ShaderGlobals.h"

namespace lumora {

using namespace engine;

void UIBackBlurPass::Setup(Ref<RenderTexture> blurred, Ref<RenderTexture> work) {
    source = blurred;
    destination = work;
}

void UIBackBlurPass::Run(CameraFrame&) {
    CommandBuffer commands("UIBackBlur");
    // Shader pass 0 writes to the work texture and pass 1 writes back, so the finished blur ends
    // up in the source, the texture published below.
    commands.Blit(source, *destination, m_UIBackBlurMaterial, 0);
    commands.Blit(destination, *source, m_UIBackBlurMaterial, 1);
    ShaderGlobals::Properties().SetTexture("_UIBackBlurTexture", source);
}

void UIBackBlurFeature::Settings::Describe(TypeBuilder<Settings>& type) {
    type.Field("downsampling", &Settings::downsampling, Stored | Scripted)
        .Field("blitMaterial", &Settings::blitMaterial, Stored | Scripted)
        .Field("blurMaterial", &Settings::blurMaterial, Stored | Scripted);
}

void UIBackBlurFeature::Describe(TypeBuilder<UIBackBlurFeature>& type) {
    DescribeSettings<&UIBackBlurFeature::settings>(type, "settings");
}

void UIBackBlurFeature::BuildPasses() {
    m_CopySingleFrameColorPass.position = RenderPosition::BeforeOpaques + 1;
    m_UIBackBlurPass.position = RenderPosition::BeforeOpaques + 2;
}

void UIBackBlurFeature::AddPasses(CameraFrame& frame) {
    // Handled before the type check, so that a frame without a back blur can still free both
    // textures.
    if (frame.flags.isCanDestoryUIBackBlur) {
        m_SingleFrameColorRT.Release();
        m_uiBackBlurRT0.Release();
    }
    if (frame.flags.UIBackBlurType == 0) return;

    if (settings->blitMaterial) {
        m_CopySingleFrameColorPass.m_CopyColorMaterial = settings->blitMaterial;
        m_CopySingleFrameColorPass.Setup(m_SingleFrameColorRT.Require(frame, settings->downsampling),
                                         "_BlurSingleFrameColorRT");
        frame.Enqueue(m_CopySingleFrameColorPass);
    }
    // Without a held copy there is nothing to blur, so the work texture is not requested either.
    if (settings->blurMaterial && m_SingleFrameColorRT.Get()) {
        m_UIBackBlurPass.m_UIBackBlurMaterial = settings->blurMaterial;
        m_UIBackBlurPass.Setup(m_SingleFrameColorRT.Get(),
                               m_uiBackBlurRT0.Require(frame, settings->downsampling));
        frame.Enqueue(m_UIBackBlurPass);
    }
}

}  // namespace lumora
