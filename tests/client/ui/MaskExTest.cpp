/*
 * Renders particles below a mask into a test stage and reads pixels back to see where they were
 * clipped. The stage runs for a moment after each resize, so the rectangle has to reach the shader
 * anew. Materials are checked at the end, since clipping must not change the shared ones.
 */
#include "client/ui/MaskEx.h"

#include "client/ui/Types.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/particles/Types.h"
#include "tests/support/stage/TestStage.h"

namespace lumora {
namespace {

using namespace engine;

// Discards fragments outside `_MaskRect`, whose xy is the lower and zw the upper corner in world
// space, and paints the rest red.
constexpr const char* ClippingShader = R"(#shader Custom/Particles/Addtive1-Mask
varying vec2 place;
#pass
#vertex
void main() {
    place = ObjectToWorld(a_Position).xy;
    gl_Position = ObjectToClip(a_Position);
}
#fragment
uniform vec4 _MaskRect;
void main() {
    if (any(lessThan(place, _MaskRect.xy)) || any(greaterThan(place, _MaskRect.zw))) discard;
    fragColor = vec4(1.0, 0.0, 0.0, 1.0);
})";

TEST(MaskEx, ClipsTheParticlesBelowItToItsRectangleAsThatIsResized) {
    RegisterClientUiTypes();
    RegisterParticleTypes();
    TestStage stage;
    const auto mask = stage.Add<MaskEx>();
    mask->GetTransform().SetPosition({0.25f, 0, 0});

    const auto shared = MaterialOf(ClippingShader);
    const auto glow = stage.Build(R"({"components": {"ParticleRenderer": {},
                                      "ParticleSystem": {"main": {"startSize": 9, "startSpeed": 0}}}})");
    glow->GetComponent<Renderer>()->SetSharedMaterial(shared);
    glow->SetParent(mask->Owner());
    // Far from the pixels read below; it is here to show that a renderer without particles keeps
    // its material.
    const auto plain = stage.AddQuad(Paint::Green, {50, 0, 0});
    plain->Owner().SetParent(mask->Owner());
    const auto plainMaterial = plain->SharedMaterial();

    for (const float height : {0.5f, 1.5f}) {
        mask->GetRectTransform().SetSizeDelta({1, height});
        stage.RunFor(0.2);
        EXPECT_THAT(stage.PixelAt(0.85f, 0.5f), LooksLike(Paint::Red));
        EXPECT_THAT(stage.PixelAt(0.3f, 0.5f), LooksLike(Paint::Blue));
        // This pixel lies above the low rectangle and inside the high one, so it tells whether the
        // resize took effect.
        EXPECT_THAT(stage.PixelAt(0.5f, 0.8f), LooksLike(height > 1 ? Paint::Red : Paint::Blue));
    }
    EXPECT_FALSE(shared->HasProperty("_MaskRect")) << "other masks use it too";
    EXPECT_EQ(plain->SharedMaterial(), plainMaterial);
}

}  // namespace
}  // namespace lumora
