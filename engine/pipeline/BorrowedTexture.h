#pragma once

#include <utility>

#include "engine/graphics/RenderTexture.h"

namespace engine {

/// A texture of the temporary pool, or none. It goes back when this is replaced or destroyed.
class BorrowedTexture {
public:
    BorrowedTexture() = default;
    explicit BorrowedTexture(const RenderTextureDescription& description)
        : texture(RenderTexture::AcquireTemporary(description)) {}
    BorrowedTexture(BorrowedTexture&& other) noexcept : texture(std::exchange(other.texture, {})) {}
    BorrowedTexture& operator=(BorrowedTexture other) noexcept {
        std::swap(texture, other.texture);
        return *this;
    }
    ~BorrowedTexture() { RenderTexture::ReleaseTemporary(texture); }

    Ref<RenderTexture> Get() const { return texture; }

private:
    Ref<RenderTexture> texture;
};

}  // namespace engine
