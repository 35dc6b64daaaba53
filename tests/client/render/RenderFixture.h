#pragma once

#include "client/render/Types.h"
#include "tests/support/stage/TestStage.h"

namespace lumora {

using namespace engine;
using namespace engine::Paint;

/// A red square in the middle of a blue screen, of a phone's size unless a test asks for another.
struct RenderFixture : testing::Test, TestStage {
    explicit RenderFixture(int width = 1334, int height = 750) : TestStage(width, height) {
        RegisterRenderTypes();
    }

    template <class Feature>
    Ref<Feature> AddFeature() {
        return renderer->AddStep<Feature>(TypeOf<Feature>().name);
    }

    /// Draws a frame, and gives the texture that has the name after the last pass of the last camera.
    Ref<Texture> DrawAndFind(ShaderName name) {
        Ref<Texture> found;
        Probe(RenderPosition::AfterRendering, [&](CameraFrame&) { found = PublishedTexture(name); });
        Draw();
        renderer->steps.pop_back();
        return found;
    }

    Ref<MeshRenderer> square = AddQuad(Red);
    Ref<Material> copy = BlitMaterial({"source"});
    /// Turns red into green, green into blue and blue into red.
    Ref<Material> rotate = BlitMaterial({"source.brga"});
};

inline Vec2 SizeOf(Ref<Texture> texture) {
    return {texture->Width(), texture->Height()};
}

inline Color ColorAt(Ref<Texture> texture, float u, float v) {
    const Vec2 pixel = SizeOf(texture) * Vec2(u, v);
    return texture->Pixel(ToInt(pixel.x), ToInt(pixel.y));
}

}  // namespace lumora
