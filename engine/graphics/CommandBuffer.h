#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/RenderTexture.h"

namespace engine {

/// What one draw draws. Without a mesh, a material, a shader, that submesh or that pass it draws nothing.
struct DrawCall {
    Ref<Mesh> mesh;
    Ref<Material> material;
    int submesh = 0;
    int pass = 0;
    const PropertyBlock* properties = nullptr;  ///< Over the material's values.
    const RenderState* state = nullptr;         ///< Over the material's state.
    std::optional<Submesh> indices;  ///< A run of the mesh's indices to draw in place of the submesh.
};

/// A named stretch of drawing commands. Each goes into the GPU's queue as it is called, with the values that
/// materials and globals have at that moment; there is nothing to submit. Target, viewport and matrices
/// belong to that one queue, so they carry over from one buffer to the next. Where nothing can be drawn,
/// draws are counted and no more.
class CommandBuffer {
public:
    static constexpr int AllPasses = -1;

    /// The name shows in GPU debuggers.
    explicit CommandBuffer(std::string_view name = {});
    CommandBuffer(const CommandBuffer&) = delete;
    CommandBuffer& operator=(const CommandBuffer&) = delete;
    ~CommandBuffer();

    /// Draws go to all of `target` from now on, with no scissor. None means `Graphics::ScreenTarget()`.
    void SetTarget(Ref<RenderTexture> target);
    Ref<RenderTexture> Target() const;
    /// In pixels of the target.
    void SetViewport(const Rect& pixels);
    void SetScissor(const std::optional<Rect>& pixels);

    /// Clears the viewport's colour, when one is given, and its depth and stencil, when asked to.
    void Clear(const std::optional<Color>& color, bool depthAndStencil = true);

    /// View space looks down -z, and clip space runs from -1 to 1 on all three axes.
    void SetViewProjection(const Mat4& view, const Mat4& projection);
    /// Swaps front and back faces, as a mirrored view needs.
    void SetInvertCulling(bool invert);

    /// A matrix that mirrors swaps front and back faces by itself.
    void Draw(const DrawCall& call, const Mat4& objectToWorld = Mat4(1));
    /// Once for each matrix. Arrays among the properties are indexed with `INSTANCE_ID`.
    void DrawInstanced(const DrawCall& call, std::span<const Mat4> objectToWorld);
    /// With the index count, instance count, first index, base vertex and a zero read from `arguments` on the
    /// GPU.
    void DrawIndirect(const DrawCall& call, GpuBuffer& arguments, int byteOffset = 0);

    /// Stretches `source` over all of `destination` (none: the screen), which stays the target afterwards.
    /// With a material, `source` is its "_MainTex" and may be none; depth and culling are off whatever the
    /// pass says. Throws when source and destination are the same texture.
    void Blit(Ref<Texture> source, Ref<RenderTexture> destination, Ref<Material> material = {},
              int pass = AllPasses);
    /// Covers the viewport of the current target in the same way.
    void DrawFullScreen(Ref<Texture> source, Ref<Material> material = {}, int pass = AllPasses);
    /// Copies depth and stencil between textures of one size, such as from a camera's target to one of the
    /// Depth format that shaders can read. The target stays as it was.
    void CopyDepth(RenderTexture& source, RenderTexture& destination);

    /// Borrows a pooled texture and publishes it as the global texture `name` until it is released, by this
    /// buffer or another, or the frame ends. Asking for the name again with the same description gives the
    /// same texture.
    Ref<RenderTexture> AcquireTemporary(ShaderName name, const RenderTextureDescription& description);
    /// Does nothing when no texture is borrowed under the name.
    void ReleaseTemporary(ShaderName name);

private:
    bool isNamed = false;
};

}  // namespace engine
