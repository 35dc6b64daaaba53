/*
 * Sets up a screen without a window and reads colours back from it. The constructor registers the
 * graphics types and sets the size before it opens the display. The free functions make materials,
 * from shader text or from the engine's unlit shader.
 */
#include "tests/support/drawing/TestDrawing.h"

#include <cstdlib>

#include "engine/device/Display.h"
#include "engine/device/Screen.h"
#include "engine/graphics/Types.h"

namespace engine {

TestDrawing::TestDrawing(int width, int height) {
    RegisterGraphicsTypes();
    Screen::SetSize(width, height);
    Display::Open(DisplayMode::OffScreen);
}

TestDrawing::~TestDrawing() {
    // EXPECT_EQ records a failure and carries on, where a throw would be fatal in a destructor.
    EXPECT_EQ(Graphics::TakeError(), 0u) << "The test caused a GL error";
}

Color TestDrawing::Pixel(int x, int y) const {
    return Graphics::ScreenTarget()->Pixel(x, y);
}

Color TestDrawing::PixelAt(float u, float v) const {
    // On the default screen of 64 by 64, (0.5, 0.25) becomes pixel (32, 16).
    const Vec2 pixel = Vec2(u, v) * Screen::Size();
    return Pixel(ToInt(pixel.x), ToInt(pixel.y));
}

void TestDrawing::Keep(std::string_view name) const {
    if (const char* folder = std::getenv("LUMORA_PICTURES")) {
        Graphics::SaveScreen(std::filesystem::path(folder) / (std::string(name) + ".png"));
    }
}

Ref<Material> MaterialOf(std::string_view shaderText) {
    return Create<Material>(Create<Shader>(shaderText));
}

Ref<Material> FlatMaterial(Color color) {
    const Ref<Material> material = Create<Material>(Shader::Find("Engine/Unlit"));
    material->SetMainColor(color);
    return material;
}

}  // namespace engine
