/*
 * Loads sprites, atlases and fonts from a content folder made for each test, and checks both the
 * finished assets and the messages for faulty ones. TestContent takes the files first and opens or
 * loads the bundle afterwards. An atlas is declared by a JSON file beside the folder of the same
 * name, whose pictures it packs.
 */
#include <gmock/gmock.h>

#include "engine/assets/Resources.h"
#include "engine/base/Error.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextLabel.h"
#include "tests/support/content/TestContent.h"
#include "tests/support/ui/TestUi.h"

namespace engine {
namespace {

TEST(UiAssetKinds, AnAtlasPacksItsFolderOntoOneTexture) {
    TestUi ui;
    TestContent content;
    // A red value of its own for each picture, 10 to 120, so that a pixel tells which sprite it
    // came from.
    const auto shade = [](int index) { return Color32{static_cast<uint8_t>(10 * index), 0, 0, 255}; };
    for (int index = 1; index <= 12; ++index) {
        content.Write(fmt::format("bundles/ui.ab/art/Icons/n{}.png", index),
                      EncodePng(Picture(3 * index, 40 - index, shade(index))));
    }
    content.Write("bundles/ui.ab/art/Icons.atlas.json", R"({"sprites": {"n5": {"border": [1, 2, 3, 4]}}})");

    const auto atlas = content.Load<SpriteAtlas>("ui.ab", "art/Icons");
    // All sprites are looked up in the texture of the first, which holds only if they share it.
    const Picture sheet = atlas->GetSprite("n1")->texture->ReadPixels();
    for (int index = 1; index <= 12; ++index) {
        const Rect place = atlas->GetSprite(fmt::format("n{}", index))->rect;
        EXPECT_EQ(place.Size(), Vec2(3 * index, 40 - index));
        // The pixel outside each of two opposite corners repeats the sprite's colour, as Max is
        // one past the last pixel. Without this rim, filtering at the edge would mix in a
        // neighbour.
        EXPECT_EQ(sheet.At(ToInt(place.x) - 1, ToInt(place.y) - 1), shade(index));
        EXPECT_EQ(sheet.At(ToInt(place.Max().x), ToInt(place.Max().y)), shade(index));
    }
    EXPECT_EQ(content.Load<Sprite>("ui.ab", "art/Icons/n5")->border, Vec4(1, 2, 3, 4));
    EXPECT_FALSE(atlas->GetSprite("n13"));
}

TEST(UiAssetKinds, BadContentIsNamed) {
    TestUi ui;
    const struct {
        const char* file;
        const char* text;
        const char* message;
    } cases[] = {{"Icons.atlas.json", R"({"sprites": {"lost": {}}})", "sprites.lost"},
                 {"Empty.atlas.json", "{}", "no pictures"},
                 {"Main.font.json", R"({"system": "lost.ttf"})", "lost.ttf"}};
    // Each case gets its own content with one good picture, so the written file is the only cause.
    // The second fails because no folder named Empty exists, and the last because the named font
    // is not installed.
    for (const auto& each : cases) {
        TestContent content;
        content.Write("bundles/ui.ab/Icons/one.png", EncodePng(Picture(1, 1)));
        content.Write(std::string("bundles/ui.ab/") + each.file, each.text);
        EXPECT_THAT([&] { content.Open("ui.ab"); },
                    testing::ThrowsMessage<Error>(
                        testing::AllOf(testing::HasSubstr(each.file), testing::HasSubstr(each.message))));
    }
}

TEST(UiAssetKinds, TheBuiltInFontServesLabelsAndIsNotReleasedAsUnused) {
    TestUi ui;
    TestContent content;
    content.Write("builtin/DefaultFont.font.json", R"({"system": "wqy-microhei.ttc"})");
    // Clears the default font, so that the label has to fetch the built-in one written above.
    Font::SetDefault({});
    const auto label = ui.Place<TextLabel>({0, 0, 100, 100});
    label->SetText("你好");
    // Two characters, each one em wide, at 14 units.
    EXPECT_FLOAT_EQ(label->PreferredWidth(), 28);

    const Ref<Font> font = label->GetFont();
    Resources::UnloadUnusedAssets();
    // Gives the unloading frames in which to finish before the font is looked at.
    ui.StepFrames(2);
    EXPECT_TRUE(font);
}

}  // namespace
}  // namespace engine
