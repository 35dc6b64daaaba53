#pragma once

#include "engine/pipeline/BorrowedTexture.h"
#include "engine/pipeline/ImageEffect.h"

namespace lumora {

/// What the image effects of a camera share: a shader that the scripts have loaded, a material made from it
/// that ends with the effect, and a reduced size to work at. Without a material an effect passes the picture
/// through.
class PostEffectBase : public engine::ImageEffect {
public:
    static void Describe(engine::TypeBuilder<PostEffectBase>& type);

    engine::Ref<engine::Shader> shader;
    float DownSampleNum = 2;  ///< Divides the picture's edges.

    /// `material` when it has that shader, else a new one, which replaces the one made before. None, with an
    /// error line, when the shader is missing or not supported.
    engine::Ref<engine::Material> CheckShaderAndCreateMaterial(engine::Ref<engine::Shader> wanted,
                                                               engine::Ref<engine::Material> material);
    /// Whether image effects can be drawn here; it warns when not.
    bool CheckResources();
    /// Disables the effect when they cannot.
    void CheckRes();
    void NotSupport() { SetEnabled(false); }
    /// Takes the effect off its camera. Scripts spell it so.
    void Destory() { Destroy(); }

protected:
    void OnDestroy() override { DestroyIfAlive(madeMaterial); }

    engine::BorrowedTexture BorrowReduced(const engine::RenderTexture& source,
                                          engine::TextureFormat format) const;
    /// Draws with the material's first pass into a reduced texture, and from that into the destination.
    void DrawReducedAndBack(engine::CommandBuffer& commands, engine::RenderTexture& source,
                            engine::RenderTexture& destination, engine::Material& material) const;

private:
    engine::Ref<engine::Material> madeMaterial;
};

}  // namespace lumora
