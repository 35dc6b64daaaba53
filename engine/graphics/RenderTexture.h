#pragma once

#include "engine/graphics/Texture.h"

namespace engine {

struct RenderTextureDescription {
    int width = 1;
    int height = 1;
    TextureFormat format = TextureFormat::Rgba8;
    int depthBits = 0;  ///< Any number above 0 gives 24 bits of depth and 8 of stencil.
    int samples = 1;    ///< Lowered to what the device has when the texture is first drawn into.
    bool mipmaps = false;
    TextureFilter filter = TextureFilter::Bilinear;

    bool operator==(const RenderTextureDescription&) const = default;
};

/// A texture that can be drawn into. It starts transparent black and clamps at its edges. Samples are
/// resolved and mipmaps rebuilt when it is next read.
class RenderTexture : public Texture {
public:
    static void Describe(TypeBuilder<RenderTexture>& type);

    /// Throws for an edge outside 1..Picture::MaxEdge or a format that cannot be drawn into.
    explicit RenderTexture(const RenderTextureDescription& description);

    /// Borrows a texture from the pool, with whatever it last held. One that nobody borrows for a few frames
    /// is destroyed.
    static Ref<RenderTexture> AcquireTemporary(const RenderTextureDescription& description);
    /// Gives it back. Does nothing for none and for a texture that is not on loan.
    static void ReleaseTemporary(Ref<RenderTexture> texture);

    const RenderTextureDescription& Description() const { return description; }
    bool HasDepth() const;

    /// Waits for the GPU. Transparent black where nothing can be drawn; throws for the depth formats.
    Picture ReadPixels() override;

    /// The frame buffer to draw into, after which the texture counts as changed, and the one to read single
    /// samples from. For the engine's drawing code.
    unsigned FramebufferForDrawing();
    unsigned FramebufferForReading();

protected:
    void Upload() override;

private:
    void RequireFramebuffers();
    void CreateFramebuffers();
    void Resolve();
    bool HasColor() const;

    RenderTextureDescription description;
    GlObject framebuffer;
    GlObject depthBuffer;
    GlObject multisampledFramebuffer;
    GlObject multisampledColor;
    bool needsResolve = false;
    bool needsMipmaps = false;
};

}  // namespace engine
