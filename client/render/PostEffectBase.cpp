/*
 * Gives image effects their material, a check that drawing is possible, and a draw that goes
 * through a reduced texture. The class owns only the material that it made last:
 * CheckShaderAndCreateMaterial destroys that one when it makes another, and OnDestroy ends the
 * final one.
 */
#include "client/render/PostEffectBase.h"

#include "client/render/TextureSizes.h"
#include "engine/base/Log.h"
#include "engine/graphics/Graphics.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

void PostEffectBase::Describe(TypeBuilder<PostEffectBase>& type) {
    type.Field("shader", &PostEffectBase::shader, Stored | Scripted)
        .Field("DownSampleNum", &PostEffectBase::DownSampleNum, Stored | Scripted)
        .Method("CheckShaderAndCreateMaterial", &PostEffectBase::CheckShaderAndCreateMaterial)
        .Method("CheckResources", &PostEffectBase::CheckResources)
        .Method("CheckRes", &PostEffectBase::CheckRes)
        .Method("NotSupport", &PostEffectBase::NotSupport)
        .Method("Destory", &PostEffectBase::Destory);
}

Ref<Material> PostEffectBase::CheckShaderAndCreateMaterial(Ref<Shader> wanted, Ref<Material> material) {
    // A failure returns early and does not destroy the material made before.
    if (!wanted || !wanted->IsSupported()) {
        Log::Error(wanted ? "shader is not supported" : "shader is NULL!!!!!");
        return {};
    }
    // A fitting material is returned even when it was made elsewhere, and this class then does not
    // take ownership of it.
    if (material && material->shader == wanted) return material;
    // This ends the earlier material, so callers must replace the references they hold with the
    // returned one.
    DestroyIfAlive(madeMaterial);
    madeMaterial = Create<Material>(wanted);
    return madeMaterial;
}

bool PostEffectBase::CheckResources() {
    if (!Graphics::CanDraw()) Log::Warning("shader 不支持");
    return Graphics::CanDraw();
}

void PostEffectBase::CheckRes() {
    if (!CheckResources()) NotSupport();
}

// With a `DownSampleNum` of 2, a source of 1920 by 1080 gives a texture of 960 by 540.
BorrowedTexture PostEffectBase::BorrowReduced(const RenderTexture& source, TextureFormat format) const {
    return BorrowedTexture(
        DividedBy({.width = source.Width(), .height = source.Height(), .format = format}, DownSampleNum));
}

void PostEffectBase::DrawReducedAndBack(CommandBuffer& commands, RenderTexture& source,
                                        RenderTexture& destination, Material& material) const {
    const BorrowedTexture reduced = BorrowReduced(source, TextureFormat::Rgba8);
    // The same material pass runs on the way down and on the way back, so its effect is applied
    // twice.
    commands.Blit(source, reduced.Get(), material, 0);
    commands.Blit(reduced.Get(), destination, material, 0);
}

}  // namespace lumora
