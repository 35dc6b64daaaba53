/*
 * Copies the screen into a borrowed texture and draws it back through the flash material. The
 * feature is its own pass: AddPasses enqueues the object itself while there is a material and a
 * fade above 0.
 */
#include "client/render/WhiteBlackFlashFeature.h"

#include "client/render/TextureSizes.h"
#include "engine/graphics/ShaderGlobals.h"
#include "engine/pipeline/BorrowedTexture.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

void WhiteBlackFlashFeature::Describe(TypeBuilder<WhiteBlackFlashFeature>& type) {
    type.Base<RenderStep>()
        .Field("m_RenderPassEvent", &WhiteBlackFlashFeature::m_RenderPassEvent, Stored)
        .Field("m_Material", &WhiteBlackFlashFeature::m_Material, Stored)
        .Field("m_Quality", &WhiteBlackFlashFeature::m_Quality, Stored)
        .Field("m_Fade", &WhiteBlackFlashFeature::m_Fade, Stored | Scripted);
}

void WhiteBlackFlashFeature::AddPasses(CameraFrame& frame) {
    if (m_Material && m_Fade > 0) frame.Enqueue(*this);
}

void WhiteBlackFlashFeature::Run(CameraFrame& frame) {
    const RenderTextureDescription full{.width = frame.description.width, .height = frame.description.height};
    // The quality's number is the count of halvings, so Low turns 1920 by 1080 into 480 by 270.
    // The command buffer is declared later and so is destroyed first, while this texture is still
    // held.
    const BorrowedTexture frameColor(ShiftedBy(full, static_cast<int>(m_Quality)));

    CommandBuffer commands("White Black Flash");
    ShaderGlobals::Properties().SetFloat("_WhiteBlackFlashFade", m_Fade);
    commands.Blit(frame.color, frameColor.Get());
    commands.Blit(frameColor.Get(), frame.color, m_Material, 0);
}

}  // namespace lumora
