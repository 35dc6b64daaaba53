#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// Pixels in memory, row by row from the bottom. Plain data: usable on any thread and without GL.
struct Picture {
    static constexpr int MaxEdge = 8192;

    Picture() = default;
    /// Throws for an edge outside 1..MaxEdge.
    Picture(int width, int height, Color32 fill = {0, 0, 0, 0});

    /// Throws outside the picture.
    Color32 At(int x, int y) const { return pixels[IndexOf(x, y)]; }
    Color32& At(int x, int y) { return pixels[IndexOf(x, y)]; }

    /// Throws for an edge outside 1..MaxEdge.
    static void CheckSize(int width, int height);

    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

private:
    std::size_t IndexOf(int x, int y) const;
};

/// Reads a PNG or JPEG file's bytes. Throws for anything else.
Picture DecodePicture(std::string_view bytes);
std::string EncodePng(const Picture& picture);
/// The bare 6 x 6 blocks, as `TextureFormat::Astc6x6` takes them. The same picture gives the same bytes.
std::string EncodeAstc(const Picture& picture);
Picture DecodeAstc(std::string_view blocks, int width, int height);
std::size_t AstcByteCount(int width, int height);
Picture Resized(const Picture& picture, int width, int height);

}  // namespace engine
