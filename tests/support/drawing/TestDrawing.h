#pragma once

#include <string_view>

#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "tests/support/Near.h"

namespace engine {

/// Switches off-screen drawing on, and fails the test if it leaves a GL error behind.
class TestDrawing {
public:
    explicit TestDrawing(int width = 64, int height = 64);
    ~TestDrawing();

    /// The screen's colour, with the origin bottom left.
    Color Pixel(int x, int y) const;
    /// The same, with both coordinates from 0 to 1.
    Color PixelAt(float u, float v) const;
    Picture Capture() const { return Graphics::CaptureScreen(); }

    /// Keeps the screen as `name`.png for a person to look at, if LUMORA_PICTURES names a folder.
    void Keep(std::string_view name) const;
};

/// A material of a shader given as text.
Ref<Material> MaterialOf(std::string_view shaderText);
/// An opaque material that draws in one colour.
Ref<Material> FlatMaterial(Color color);

/// Matches a colour whose red, green and blue each lie within `tolerance` of those expected.
MATCHER_P2(LooksLike, expected, tolerance, "looks like " + testing::PrintToString(expected)) {
    const Vec3 difference = glm::abs(Vec3((arg - expected).AsVector()));
    return std::max({difference.x, difference.y, difference.z}) <= tolerance;
}

inline auto LooksLike(Color expected) {
    return LooksLike(expected, 0.02f);
}

}  // namespace engine
