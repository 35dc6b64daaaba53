#include <gmock/gmock.h>

#include "client/ui/ExtendedImage.h"
#include "client/ui/Types.h"
#include "client/ui/adapters/ScaleAdapters.h"
#include "client/ui/effects/Gradient.h"
#include "client/ui/effects/TextSpacing.h"
#include "client/ui/parts/HitAreas.h"
#include "engine/device/Screen.h"
#include "engine/graphics/Picture.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/ScreenScaler.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Near.h"
#include "tests/support/script/TestScript.h"
#include "tests/support/ui/TestUi.h"

namespace lumora {
namespace {

using namespace engine;

Ref<Sprite> SpriteOf(std::string name, int width, int height, Color32 fill = {255, 255, 255, 255}) {
    const Ref<Sprite> sprite = Create<Sprite>(Create<Texture>(Picture(width, height, fill)),
                                              Rect{0, 0, float(width), float(height)});
    sprite->SetName(std::move(name));
    return sprite;
}

class ExtendedImageTest : public testing::Test {
protected:
    ExtendedImageTest() { RegisterClientUiTypes(); }

    LogCapture log;
    TestUi ui;
    Ref<ExtendedImage> image = ui.Place<ExtendedImage>({0, 0, 100, 100});
};

TEST_F(ExtendedImageTest, ASpriteNamedAsTurnedIsDrawnAndSizedUpright) {
    TestScript script;
    script.Set("image", image);
    const struct {
        const char* name;
        bool turned;
    } names[] = {{"btn:1", true}, {"btn", false}, {"btn:0", false}, {"a:b:1", false}, {"icon_sword:2", true}};
    for (const auto& [name, turned] : names) {
        image->SetSprite(SpriteOf(name, 40, 100));
        EXPECT_EQ(script.Evaluate<bool>("image.rotate"), turned) << name;
        EXPECT_EQ(script.Evaluate<bool>(fmt::format("image:IsSetToRotate('{}')", name)), turned) << name;
    }
    script.Run("image.sprite = nil");
    EXPECT_FALSE(image->IsRotated());

    image->SetSprite(SpriteOf("bag:1", 40, 100));
    script.Run("image:SetNativeSize()");
    EXPECT_EQ(image->GetRectTransform().Size(), Vec2(100, 40));

    const UiMesh& mesh = image->BuiltMesh();
    ASSERT_EQ(mesh.vertices.size(), 4);
    // Going round the corners from the bottom left, each takes the texture corner that comes before it.
    const struct {
        Vec2 position, uv;
    } corners[] = {{{-50, -20}, {1, 0}}, {{-50, 20}, {0, 0}}, {{50, 20}, {0, 1}}, {{50, -20}, {1, 1}}};
    for (const auto& [position, uv] : corners) {
        const auto found = std::ranges::find_if(
            mesh.vertices, [&](const UiVertex& vertex) { return Vec2(vertex.position) == position; });
        ASSERT_NE(found, mesh.vertices.end()) << position.x << ", " << position.y;
        EXPECT_EQ(found->uv0, uv) << position.x << ", " << position.y;
    }
}

TEST_F(ExtendedImageTest, ANewSpriteShowsAtOnce) {
    const Ref<Texture> atlas = Create<Texture>(Picture(20, 10));
    image->SetSprite(Create<Sprite>(atlas, Rect{0, 0, 10, 10}));
    EXPECT_EQ(image->BuiltMesh().vertices[0].uv0, Vec2(0, 0));
    image->SetSprite(Create<Sprite>(atlas, Rect{10, 0, 10, 10}));
    EXPECT_EQ(image->BuiltMesh().vertices[0].uv0, Vec2(0.5f, 0));
}

TEST_F(ExtendedImageTest, TheRedOfASeparateAlphaTextureDecidesAHit) {
    Picture alpha(2, 1);
    alpha.At(0, 0) = {255, 0, 0, 0};
    alpha.At(1, 0) = {0, 0, 0, 255};
    image->SetSprite(SpriteOf("coin", 2, 1, {255, 255, 255, 255}));
    image->SetAlphaTex(Create<Texture>(alpha));
    image->SetUseETCAlpha(true);
    image->m_EventAlphaThreshold = 0.5f;

    TestScript script;
    script.Set("coin", image->Owner());
    script.Run("taps = 0; LuaUIEventListener.SetOnClick(coin, function() taps = taps + 1 end)");
    ui.Tap({25, 50});
    ui.Tap({75, 50});
    EXPECT_EQ(script.Evaluate<int>("taps"), 1) << "a finger goes through where the alpha texture has no red";

    EXPECT_TRUE(image->IsHitAt({25, 50}, nullptr)) << "red, without alpha";
    EXPECT_FALSE(image->IsHitAt({75, 50}, nullptr)) << "alpha, without red";
    image->SetUseETCAlpha(false);
    EXPECT_TRUE(image->IsHitAt({75, 50}, nullptr)) << "the sprite's own alpha";
    image->m_EventAlphaThreshold = 1;
    image->SetUseETCAlpha(true);
    EXPECT_TRUE(image->IsHitAt({75, 50}, nullptr)) << "a threshold of 1 tests nothing";
}

TEST(PolygonImage, OnlyATapInsideThePolygonClicks) {
    RegisterClientUiTypes();
    TestUi ui;
    const Ref<SceneObject> corner = ui.Place<PolygonImage>({0, 0, 100, 100})->Owner();
    corner->AddComponent<PolygonCollider2D>()->points = {{-50, -50}, {50, -50}, {-50, 50}};
    TestScript script;
    script.Set("corner", corner);
    script.Run(R"(
        taps = 0
        LuaUIEventListener.SetOnClick(corner, function() taps = taps + 1 end)
    )");
    ui.Tap({20, 20});
    ui.Tap({80, 80});
    ui.Tap({60, 30});
    EXPECT_EQ(script.Evaluate<int>("taps"), 2);
}

TEST(Gradient, ColoursFromBottomToTopAndAFlatMeshTakesTheBottom) {
    RegisterClientUiTypes();
    TestUi ui;
    const Ref<Gradient> gradient = ui.Add("Label")->AddComponent<Gradient>();
    gradient->SetTopColor({200, 100, 0, 255});
    gradient->SetBottomColor({0, 0, 100, 255});

    UiMesh mesh;
    mesh.AddRect({0, 0, 10, 10}, {255, 255, 255, 255});
    gradient->ModifyMesh(mesh);
    for (const UiVertex& vertex : mesh.vertices) {
        EXPECT_EQ(vertex.color, vertex.position.y > 0 ? Color32(200, 100, 0, 255) : Color32(0, 0, 100, 255));
    }
    mesh.vertices[1].position.y = 2.5f;
    gradient->ModifyMesh(mesh);
    EXPECT_EQ(mesh.vertices[1].color, Color32(50, 25, 75, 255)) << "whole channel values";

    UiMesh flat;
    flat.AddRect({0, 5, 10, 0}, {255, 255, 255, 255});
    gradient->ModifyMesh(flat);
    for (const UiVertex& vertex : flat.vertices) EXPECT_EQ(vertex.color, Color32(0, 0, 100, 255));
}

TEST(TextSpacing, EachGlyphMovesByItsPlaceInTheText) {
    RegisterClientUiTypes();
    TestUi ui;
    const Ref<TextSpacing> spacing = ui.Add("Label")->AddComponent<TextSpacing>();
    spacing->_textSpacing = 3;
    UiMesh mesh;
    for (int glyph = 0; glyph < 3; ++glyph) mesh.AddRect({10.0f * glyph, 0, 8, 10}, {});
    UiMesh single;
    single.AddRect({0, 0, 8, 10}, {});
    const UiMesh original = single;

    spacing->ModifyMesh(mesh);
    spacing->ModifyMesh(single);
    for (int glyph = 0; glyph < 3; ++glyph) {
        for (int corner = 0; corner < 4; ++corner) {
            const float left = 10.0f * glyph + 3.0f * glyph;
            EXPECT_THAT(mesh.vertices[4 * glyph + corner].position.x, testing::AnyOf(left, left + 8))
                << "glyph " << glyph;
        }
    }
    EXPECT_EQ(single.vertices[2].position, original.vertices[2].position) << "one glyph stays";
}

TEST(ScaleAdapters, TheCanvasFollowsTheRelativelyWiderSideAndAPictureCoversTheScreen) {
    RegisterClientUiTypes();
    const struct {
        Vec2 screen;
        float match;
    } screens[] = {{{1080, 1920}, 1}, {{1080, 2400}, 0}};
    for (const auto& [screen, match] : screens) {
        Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        TestUi ui;
        const Ref<ScreenScaler> scaler = ui.canvas->Owner().GetOrAddComponent<ScreenScaler>();
        ui.canvas->Owner().AddComponent<UICanvasScaleAdapt>(
            [](UICanvasScaleAdapt& adapt) { adapt.ScalerType = ScaleAdapter::Type::WidthOrHeight; });
        EXPECT_EQ(scaler->match, match) << screen.x << " x " << screen.y;
    }

    Screen::SetSize(1080, 1920);
    TestUi ui;
    ui.canvas->Owner().GetOrAddComponent<ScreenScaler>()->match = 1;
    const Ref<ExtendedImage> picture = ui.Place<ExtendedImage>({0, 0, 10, 10});
    picture->SetSprite(SpriteOf("backdrop", 720, 1440));
    picture->Owner().AddComponent<UIImageScaleAdapt>();
    ui.Step();
    EXPECT_THAT(picture->GetTransform().LocalScale(), Near(Vec3(1.125f)));
}

}  // namespace
}  // namespace lumora
