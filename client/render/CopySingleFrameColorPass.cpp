/*
 * Holds a texture across frames and copies the final colour into it. Setup has to come before Run,
 * which dereferences the stored destination without a check.
 */
#include "client/render/CopySingleFrameColorPass.h"

#include "client/render/TextureSizes.h"
#include "engine/graphics/ShaderGlobals.h"

namespace lumora {

using namespace engine;

Ref<RenderTexture> KeptTexture::Require(const CameraFrame& frame, int divisor) {
    // While the texture exists, the frame's size and the divisor are ignored, so a new size takes
    // effect only after Release.
    if (!texture) {
        // Only the width and height come from the camera; the other fields keep the description's
        // defaults.
        const RenderTextureDescription full{.width = frame.description.width,
                                            .height = frame.description.height};
        texture = Create<RenderTexture>(DividedBy(full, static_cast<float>(divisor)));
        texture->SetName(name);
    }
    return texture;
}

void CopySingleFrameColorPass::Setup(Ref<RenderTexture> target, ShaderName globalTextureName) {
    destination = target;
    m_GlobalTextureName = globalTextureName;
}

void CopySingleFrameColorPass::Run(CameraFrame&) {
    CommandBuffer commands("CopySingleFrameColor");
    PropertyBlock& globals = ShaderGlobals::Properties();
    commands.Blit(globals.GetTexture(CameraFrame::FinalColorTexture), *destination, m_CopyColorMaterial, 0);
    if (m_GlobalTextureName) globals.SetTexture(m_GlobalTextureName, destination);
}

}  // namespace lumora
