#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/graphics/GlObject.h"
#include "engine/graphics/Picture.h"
#include "engine/reflect/Ref.h"
#include "engine/scene/Asset.h"

namespace engine {

enum class TextureFormat {
    Rgba8,
    Alpha8,     ///< One byte a pixel; shaders read (1, 1, 1, byte).
    Astc6x6,    ///< Unpacked on upload where the device cannot read it.
    RgbaHalf,   ///< High dynamic range. Render textures only.
    Depth,      ///< No colour; shaders read the depth, 0 to 1, as red. Render textures only.
    ShadowMap,  ///< Like Depth, but read through a `sampler2DShadow`. Render textures only.
};

enum class TextureFilter { Point, Bilinear };
enum class TextureWrap { Repeat, Clamp, Mirror };

/// A picture that shaders sample, with its origin bottom left. The pixels stay in memory and go to the GPU
/// when a draw first needs them, so a texture also works where there is no GL.
class Texture : public Asset {
public:
    static void Describe(TypeBuilder<Texture>& type);

    /// Transparent black. Throws for an edge outside 1..Picture::MaxEdge.
    Texture(int width, int height, TextureFormat format = TextureFormat::Rgba8, bool mipmaps = false);
    explicit Texture(const Picture& picture, bool mipmaps = false);

    /// Shared textures of one colour.
    static Ref<Texture> White();
    static Ref<Texture> Black();
    static Ref<Texture> Clear();

    int Width() const { return width; }
    int Height() const { return height; }
    TextureFormat Format() const { return format; }
    bool HasMipmaps() const { return mipmaps; }

    TextureFilter filter = TextureFilter::Bilinear;
    TextureWrap wrap = TextureWrap::Repeat;

    /// Replaces all pixels with bytes in the texture's format, bottom row first. Surplus bytes are ignored;
    /// too few throw and change nothing.
    void SetRawData(std::string_view bytes);
    /// Replaces a rectangle of an Rgba8 or Alpha8 texture. Only the rows that changed are uploaded again.
    void SetRegion(int x, int y, int regionWidth, int regionHeight, std::string_view bytes);
    /// Gives an Rgba8 or Alpha8 texture another size. Pixels keep their place from the bottom left.
    void Resize(int newWidth, int newHeight);

    /// One pixel, with the coordinates clamped to the texture.
    Color Pixel(int x, int y);
    void SetPixel(int x, int y, Color color);
    virtual Picture ReadPixels();

    /// Brings the GPU's copy up to date and binds it to the active texture unit. For the engine's drawing
    /// code.
    void Bind();
    /// Whether a draw of the last finished frame sampled it.
    bool WasDrawnInLastFrame() const;

protected:
    /// For textures whose pixels exist only on the GPU.
    struct WithoutPixels {};
    Texture(WithoutPixels, int width, int height, TextureFormat format, bool mipmaps);

    /// Leaves the up-to-date GL texture bound.
    virtual void Upload();
    /// Makes `storage` anew, without contents, and leaves it bound.
    void AllocateStorage();

    static unsigned GlFormat(TextureFormat format);

    GlObject storage;

private:
    /// Throws unless the pixels are in memory and uncompressed.
    std::size_t BytesPerPixel() const;
    std::size_t ByteCount() const;
    std::size_t OffsetOf(int x, int y) const;
    Color32 PixelAt(std::size_t offset) const;
    void MarkRowsChanged(int first, int count);
    void ApplySampling();

    int width;
    int height;
    TextureFormat format;
    bool mipmaps;
    std::string data;
    int changedRowsBegin = 0;
    int changedRowsEnd = 0;
    int appliedSampling = -1;
    std::uint64_t drawnInFrame = 0;
};

}  // namespace engine
