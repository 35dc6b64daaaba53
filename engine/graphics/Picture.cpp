/*
 * Converts pictures between pixels in memory, PNG or JPEG bytes and ASTC blocks, and scales them.
 * Memory starts with the bottom row, so the PNG and JPEG paths turn the rows over on the way in
 * and out, while the ASTC and scaling paths take them as they lie. Edges are checked before pixels
 * are allocated for them. An ASTC call makes a codec of its own and frees it at the end, so calls
 * share no codec state.
 */
#include "engine/graphics/Picture.h"

#define ASTCENC_DYNAMIC_LIBRARY  // The shared library has C names.
#include <astcenc.h>
#include <stb/stb_image.h>
#include <stb/stb_image_resize.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>

#include "engine/base/Error.h"

namespace engine {
namespace {

constexpr int Channels = 4;
constexpr int AstcBlockEdge = 6;
constexpr std::size_t AstcBlockBytes = 16;
constexpr astcenc_swizzle Unswizzled{ASTCENC_SWZ_R, ASTCENC_SWZ_G, ASTCENC_SWZ_B, ASTCENC_SWZ_A};

// The casts and the `memcpy` below treat a `Color32` as four bytes without padding.
static_assert(sizeof(Color32) == Channels);

/// Files hold the top row first.
void TurnUpsideDown(Picture& picture) {
    const auto row = [&](int y) { return picture.pixels.begin() + std::ptrdiff_t{y} * picture.width; };
    // Of five rows, 0 and 4 change places, then 1 and 3; the middle one stays.
    for (int y = 0; y < picture.height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(picture.height - 1 - y));
}

void CheckAstc(astcenc_error status) {
    if (status != ASTCENC_SUCCESS) throw Error("ASTC: {}", astcenc_get_error_string(status));
}

// The block depth of 1 makes flat blocks, and the context serves one thread. The returned pointer
// owns the context, so it is freed even when the coding that follows throws.
auto MakeAstcCodec(unsigned flags) {
    astcenc_config config{};
    CheckAstc(astcenc_config_init(ASTCENC_PRF_LDR, AstcBlockEdge, AstcBlockEdge, 1, ASTCENC_PRE_FAST, flags,
                                  &config));
    astcenc_context* context = nullptr;
    CheckAstc(astcenc_context_alloc(&config, 1, &context));
    return std::unique_ptr<astcenc_context, decltype(&astcenc_context_free)>(context, astcenc_context_free);
}

// The library takes an image as a list of slices. Here that list is the caller's single `pixels`
// pointer, passed by reference because the image keeps its address: the variable must outlive the
// image.
astcenc_image AstcImage(const Picture& picture, void*& pixels) {
    return {static_cast<unsigned>(picture.width), static_cast<unsigned>(picture.height), 1, ASTCENC_TYPE_U8,
            &pixels};
}

}  // namespace

Picture::Picture(int width, int height, Color32 fill) : width(width), height(height) {
    CheckSize(width, height);
    pixels.assign(static_cast<std::size_t>(width) * height, fill);
}

void Picture::CheckSize(int width, int height) {
    // Both edges at 8192 make 268,435,456 bytes of pixels, which still fits an `int`.
    if (width < 1 || height < 1 || width > MaxEdge || height > MaxEdge) {
        throw Error("A picture of {} x {} pixels is not within 1 to {} on each edge", width, height, MaxEdge);
    }
}

std::size_t Picture::IndexOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        throw Error("Pixel ({}, {}) is outside a picture of {} x {}", x, y, width, height);
    }
    // Widened before multiplying. In a picture 10 wide, pixel (3, 2) has index 23.
    return static_cast<std::size_t>(y) * width + x;
}

Picture DecodePicture(std::string_view bytes) {
    // The decoder knows more formats; they stay shut because pictures also come from the player's gallery.
    const bool isKnownFormat = bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8");
    // stb takes the length as an `int`, hence the upper limit.
    if (!isKnownFormat || bytes.size() > INT_MAX) throw Error("Not a PNG or JPEG picture");

    const auto* file = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    // Reads only the header, so that an oversized picture is refused before the decoder allocates
    // room for it.
    if (!stbi_info_from_memory(file, length, &width, &height, nullptr)) throw Error("The picture is damaged");
    Picture::CheckSize(width, height);

    // Asking for four channels makes stb expand grey and RGB files, with an alpha of 255 where the
    // file has none.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(file, length, &width, &height, nullptr, Channels), stbi_image_free);
    if (!decoded) throw Error("The picture is damaged");

    Picture picture(width, height);
    std::memcpy(picture.pixels.data(), decoded.get(), picture.pixels.size() * Channels);
    TurnUpsideDown(picture);
    return picture;
}

std::string EncodePng(const Picture& picture) {
    Picture::CheckSize(picture.width, picture.height);
    Picture topFirst = picture;
    TurnUpsideDown(topFirst);

    std::string file;
    // Without captures the lambda converts to the C callback that stb wants; the string reaches it
    // through `context`.
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), size);
    };
    if (!stbi_write_png_to_func(append, &file, picture.width, picture.height, Channels,
                                topFirst.pixels.data(), 0)) {
        throw Error("The picture cannot be written as a PNG");
    }
    return file;
}

std::size_t AstcByteCount(int width, int height) {
    // Rounds up, since a partly covered block is stored whole: 100 x 50 pixels take 17 x 9 blocks,
    // or 2448 bytes.
    const auto blocks = [](int edge) {
        return static_cast<std::size_t>(edge + AstcBlockEdge - 1) / AstcBlockEdge;
    };
    return blocks(width) * blocks(height) * AstcBlockBytes;
}

std::string EncodeAstc(const Picture& picture) {
    Picture::CheckSize(picture.width, picture.height);
    void* pixels = const_cast<Color32*>(picture.pixels.data());  // The encoder only reads them.
    astcenc_image image = AstcImage(picture, pixels);
    std::string blocks(AstcByteCount(picture.width, picture.height), '\0');
    // The temporary codec lives until the end of this statement, so the bare pointer stays valid
    // during the call.
    CheckAstc(astcenc_compress_image(MakeAstcCodec(0).get(), &image, &Unswizzled,
                                     reinterpret_cast<std::uint8_t*>(blocks.data()), blocks.size(), 0));
    return blocks;
}

Picture DecodeAstc(std::string_view blocks, int width, int height) {
    // The constructor checks the size, which has to come from the caller because bare blocks carry
    // none.
    Picture picture(width, height);
    void* pixels = picture.pixels.data();
    astcenc_image image = AstcImage(picture, pixels);
    CheckAstc(astcenc_decompress_image(MakeAstcCodec(ASTCENC_FLG_DECOMPRESS_ONLY).get(),
                                       reinterpret_cast<const std::uint8_t*>(blocks.data()), blocks.size(),
                                       &image, &Unswizzled, 0));
    return picture;
}

Picture Resized(const Picture& picture, int width, int height) {
    Picture::CheckSize(picture.width, picture.height);
    Picture result(width, height);
    // The strides of 0 mean rows without gaps. All four channels are filtered alike, so colours
    // are not weighted by alpha.
    stbir_resize_uint8(reinterpret_cast<const unsigned char*>(picture.pixels.data()), picture.width,
                       picture.height, 0, reinterpret_cast<unsigned char*>(result.pixels.data()), width,
                       height, 0, Channels);
    return result;
}

}  // namespace engine
