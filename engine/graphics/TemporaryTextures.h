#pragma once

#include <vector>

#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/ShaderName.h"

namespace engine {

/// The pool behind the temporary textures of `RenderTexture` and `CommandBuffer`.
class TemporaryTextures {
public:
    /// How many frames a texture waits for another borrower before it is destroyed.
    static constexpr int IdleFrames = 8;

    static TemporaryTextures& Pool();

    /// With a name, the texture is published under it and taken back at the end of the frame.
    Ref<RenderTexture> Acquire(const RenderTextureDescription& description, ShaderName name = {});
    void Release(Ref<RenderTexture> texture);
    void Release(ShaderName name);
    void FinishFrame();

private:
    struct Entry {
        Ref<RenderTexture> texture;
        ShaderName name;
        bool isOnLoan = false;
        int idleFrames = 0;
    };

    Entry& FreeEntry(const RenderTextureDescription& description);
    static void TakeBack(Entry& entry);

    std::vector<Entry> entries;
};

}  // namespace engine
