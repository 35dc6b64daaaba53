/*
 * Keeps pixels in memory and sends them to GL when a texture is bound. Writers change `data` and
 * widen a range of changed rows; `Bind` then runs `Upload`, which creates storage or sends those
 * rows, and `ApplySampling`, which needs the texture that `Upload` left bound. ASTC data stays
 * compressed in memory and is decoded when pixels are read or the device lacks the format. An
 * empty `data` marks a texture whose pixels are on the GPU, and the methods that touch memory test
 * for it.
 */
#include "engine/graphics/Texture.h"

#include <GLES3/gl31.h>
// The extensions build on the core header.
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/base/Error.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/SharedAsset.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
namespace {

GLint GlWrap(TextureWrap wrap) {
    switch (wrap) {
        case TextureWrap::Clamp: return GL_CLAMP_TO_EDGE;
        case TextureWrap::Mirror: return GL_MIRRORED_REPEAT;
        default: return GL_REPEAT;
    }
}

// Needs a current GL context.
bool DeviceReadsAstc() {
    const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions.find("GL_KHR_texture_compression_astc_ldr") != extensions.npos;
}

}  // namespace

void Texture::Describe(TypeBuilder<Texture>& type) {
    type.Constructor<int, int>()
        .StaticProperty("white", &Texture::White)
        .StaticProperty("black", &Texture::Black)
        .Property("width", &Texture::Width)
        .Property("height", &Texture::Height)
        .Property("format", &Texture::Format)
        .Field("filter", &Texture::filter, Scripted)
        .Field("wrap", &Texture::wrap, Scripted)
        .Method("GetPixel", &Texture::Pixel)
        .Method("SetPixel", &Texture::SetPixel)
        .Method("SetRawData", [](Texture& texture, const std::string& bytes) { texture.SetRawData(bytes); })
        .Method("EncodePng", [](Texture& texture) { return EncodePng(texture.ReadPixels()); });
}

// Leaves `data` empty, which is how the other methods recognise pixels that are not in memory.
Texture::Texture(WithoutPixels, int width, int height, TextureFormat format, bool mipmaps)
    : width(width), height(height), format(format), mipmaps(mipmaps) {
    Picture::CheckSize(width, height);
}

// Mipmaps are dropped for ASTC because `glGenerateMipmap` does not work on compressed formats. The
// other constructor checks the size before any bytes are allocated.
Texture::Texture(int width, int height, TextureFormat format, bool mipmaps)
    : Texture(WithoutPixels{}, width, height, format, mipmaps && format != TextureFormat::Astc6x6) {
    if (format != TextureFormat::Rgba8 && format != TextureFormat::Alpha8 &&
        format != TextureFormat::Astc6x6) {
        throw Error("Only a render texture can have format {}", static_cast<int>(format));
    }
    data.assign(ByteCount(), '\0');
}

Texture::Texture(const Picture& picture, bool mipmaps)
    : Texture(picture.width, picture.height, TextureFormat::Rgba8, mipmaps) {
    SetRawData(
        {reinterpret_cast<const char*>(picture.pixels.data()), picture.pixels.size() * sizeof(Color32)});
}

// The static keeps the texture alive between calls, and `SharedAsset` makes a new one if it was
// destroyed.
Ref<Texture> Texture::White() {
    static Ref<Texture> texture;
    return SharedAsset(texture, "White", [] { return Picture(1, 1, {255, 255, 255, 255}); });
}

Ref<Texture> Texture::Black() {
    static Ref<Texture> texture;
    return SharedAsset(texture, "Black", [] { return Picture(1, 1, {0, 0, 0, 255}); });
}

Ref<Texture> Texture::Clear() {
    static Ref<Texture> texture;
    return SharedAsset(texture, "Clear", [] { return Picture(1, 1); });
}

// Also the guard for `SetRegion`, `Resize` and `OffsetOf`, which throw through it for ASTC and for
// pixels on the GPU.
std::size_t Texture::BytesPerPixel() const {
    if (data.empty() || format == TextureFormat::Astc6x6) {
        throw Error("The pixels of texture '{}' are compressed or on the GPU", Name());
    }
    return format == TextureFormat::Alpha8 ? 1 : sizeof(Color32);
}

// Does not use `BytesPerPixel`, which would throw here: the constructor calls this while `data` is
// still empty.
std::size_t Texture::ByteCount() const {
    if (format == TextureFormat::Astc6x6) return AstcByteCount(width, height);
    return static_cast<std::size_t>(width) * height * (format == TextureFormat::Alpha8 ? 1 : sizeof(Color32));
}

std::size_t Texture::OffsetOf(int x, int y) const {
    return (static_cast<std::size_t>(y) * width + x) * BytesPerPixel();
}

void Texture::MarkRowsChanged(int first, int count) {
    // An end of 0 means that nothing has changed and the old begin no longer counts. Otherwise one
    // range covers all changes: row 2 and then rows 6 and 7 give 2 to 8, with the untouched rows
    // between them.
    changedRowsBegin = changedRowsEnd == 0 ? first : std::min(changedRowsBegin, first);
    changedRowsEnd = std::max(changedRowsEnd, first + count);
}

void Texture::SetRawData(std::string_view bytes) {
    if (data.empty()) throw Error("The pixels of texture '{}' are on the GPU", Name());
    if (bytes.size() < data.size()) {
        throw Error("A texture of {} x {} needs {} bytes, but there are {}", width, height, data.size(),
                    bytes.size());
    }
    data.assign(bytes.substr(0, data.size()));
    MarkRowsChanged(0, height);
}

void Texture::SetRegion(int x, int y, int regionWidth, int regionHeight, std::string_view bytes) {
    // Comparing with `width - x` instead of adding to `x` keeps huge sizes from overflowing.
    if (x < 0 || y < 0 || regionWidth < 0 || regionHeight < 0 || regionWidth > width - x ||
        regionHeight > height - y) {
        throw Error("The region reaches outside texture '{}'", Name());
    }
    const std::size_t rowBytes = regionWidth * BytesPerPixel();
    if (bytes.size() < rowBytes * regionHeight)
        throw Error("Too few bytes for a region of texture '{}'", Name());
    // All checks come before the first copy, so a call that throws changes nothing.
    for (int row = 0; row < regionHeight; ++row) {
        bytes.copy(data.data() + OffsetOf(x, y + row), rowBytes, row * rowBytes);
    }
    MarkRowsChanged(y, regionHeight);
}

void Texture::Resize(int newWidth, int newHeight) {
    Picture::CheckSize(newWidth, newHeight);
    const std::size_t rowBytes = newWidth * BytesPerPixel();
    const std::size_t keptBytes = std::min(width, newWidth) * BytesPerPixel();
    std::string resized(rowBytes * newHeight, '\0');
    // `OffsetOf` uses the old width, so the rows must be copied before `width` changes. Going from
    // 4 to 6 Rgba8 pixels, each row keeps 16 of its 24 bytes and the rest stay zero.
    for (int y = 0; y < std::min(height, newHeight); ++y)
        data.copy(&resized[y * rowBytes], keptBytes, OffsetOf(0, y));
    data = std::move(resized);
    width = newWidth;
    height = newHeight;
    // GL storage from `glTexStorage2D` has a fixed size. Dropping it makes the next `Upload`
    // allocate anew and send all rows.
    storage = {};
}

Color32 Texture::PixelAt(std::size_t offset) const {
    // `char` may be signed, so 200 could otherwise be read as a negative number.
    const auto byte = [&](std::size_t channel) { return static_cast<std::uint8_t>(data[offset + channel]); };
    // Matches what shaders see through the swizzle set in `AllocateStorage`.
    if (format == TextureFormat::Alpha8) return {255, 255, 255, byte(0)};
    return {byte(0), byte(1), byte(2), byte(3)};
}

Color Texture::Pixel(int x, int y) {
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    // Anything else goes through `ReadPixels`, which produces the whole picture for this one
    // pixel.
    const bool isPlain = !data.empty() && format != TextureFormat::Astc6x6;
    return ToColor(isPlain ? PixelAt(OffsetOf(x, y)) : ReadPixels().At(x, y));
}

void Texture::SetPixel(int x, int y, Color color) {
    const Color32 pixel = ToColor32(color);
    const std::string_view bytes(reinterpret_cast<const char*>(&pixel), sizeof pixel);
    // Alpha is the last byte, so the tail also serves a texture that holds nothing else.
    SetRegion(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1), 1, 1,
              bytes.substr(bytes.size() - BytesPerPixel()));
}

Picture Texture::ReadPixels() {
    if (format == TextureFormat::Astc6x6) return DecodeAstc(data, width, height);
    Picture picture(width, height);
    // Throws for a texture without pixels in memory, so such a class has to override this method.
    const std::size_t step = BytesPerPixel();
    for (std::size_t index = 0; index < picture.pixels.size(); ++index)
        picture.pixels[index] = PixelAt(index * step);
    return picture;
}

unsigned Texture::GlFormat(TextureFormat format) {
    switch (format) {
        case TextureFormat::Alpha8: return GL_R8;
        // The RGBA8 fallback goes with the branch in `Upload` that sends decoded pixels; the two
        // must agree.
        case TextureFormat::Astc6x6: return DeviceReadsAstc() ? GL_COMPRESSED_RGBA_ASTC_6x6_KHR : GL_RGBA8;
        case TextureFormat::RgbaHalf: return GL_RGBA16F;
        case TextureFormat::Depth:
        case TextureFormat::ShadowMap: return GL_DEPTH24_STENCIL8;
        default: return GL_RGBA8;
    }
}

void Texture::AllocateStorage() {
    storage = GlObject(GlObject::Kind::Texture);
    // A new GL texture has default sampling parameters, so the remembered ones must be forgotten
    // or `ApplySampling` might skip setting them.
    appliedSampling = -1;
    glBindTexture(GL_TEXTURE_2D, storage.Id());
    // Enough levels to halve the longer edge down to 1: 256 x 64 gives 9.
    const int levels =
        mipmaps ? static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(width, height)))) : 1;
    glTexStorage2D(GL_TEXTURE_2D, levels, GlFormat(format), width, height);

    if (format == TextureFormat::Alpha8) {
        // The single byte is stored as red. Colour channels read as one and alpha reads the byte.
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    } else if (format == TextureFormat::ShadowMap) {
        // A `sampler2DShadow` gives defined results only with comparison switched on.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    }
}

void Texture::Upload() {
    if (storage) {
        glBindTexture(GL_TEXTURE_2D, storage.Id());
    } else {
        AllocateStorage();
        // New storage has no contents, so all rows count as changed whatever was noted before.
        changedRowsBegin = 0;
        changedRowsEnd = height;
    }
    // Comes after the binding, because callers rely on the texture being bound even when there is
    // nothing to send.
    if (changedRowsEnd == 0) return;

    // Both ASTC branches send the whole image, since the compressed blocks span several rows and
    // `OffsetOf` would throw.
    if (format == TextureFormat::Astc6x6 && !DeviceReadsAstc()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                        ReadPixels().pixels.data());
    } else if (format == TextureFormat::Astc6x6) {
        glCompressedTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GlFormat(format),
                                  static_cast<GLsizei>(data.size()), data.data());
    } else {
        // By default GL expects rows to start at multiples of 4 bytes, so an Alpha8 row of 5
        // pixels would be read as 8 bytes.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, changedRowsBegin, width, changedRowsEnd - changedRowsBegin,
                        format == TextureFormat::Alpha8 ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                        data.data() + OffsetOf(0, changedRowsBegin));
    }
    // The smaller levels are derived from level 0, so they are rebuilt after any change to it.
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    changedRowsEnd = 0;
}

void Texture::ApplySampling() {
    // Plain depth cannot be filtered.
    const bool isSmooth = filter != TextureFilter::Point && format != TextureFormat::Depth;
    // Packs wrap and smoothness into one number that is never -1. `filter` and `wrap` are public
    // fields, so comparing here is how a change to them is noticed.
    const int sampling = GlWrap(wrap) * 2 + (isSmooth ? 1 : 0);
    if (std::exchange(appliedSampling, sampling) == sampling) return;

    const GLint magnify = isSmooth ? GL_LINEAR : GL_NEAREST;
    const GLint mipmapped = isSmooth ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? mipmapped : magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GlWrap(wrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GlWrap(wrap));
}

void Texture::Bind() {
    Upload();
    ApplySampling();
    drawnInFrame = Graphics::CurrentFrame().frame;
}

bool Texture::WasDrawnInLastFrame() const {
    // 0 stands for a texture that was never bound, which must not match a frame number of 0.
    return drawnInFrame != 0 && drawnInFrame == Graphics::LastFrame().frame;
}

}  // namespace engine
