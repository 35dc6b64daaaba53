/*
 * Checks line breaking, rich text, glyph placement and fitting in the text generator, and the
 * growth of the glyph atlas beneath it. The fixture keeps one generator and one set of settings,
 * which a test changes step by step; each Populate replaces the earlier result. Lines gives that
 * result as text, and Extent as the bounds of its glyphs. The numbers rest on a font whose Chinese
 * characters are exactly as wide as the font size.
 */
#include "engine/ui/text/TextGenerator.h"

#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/SystemFonts.h"

namespace engine {
namespace {

class TextGeneratorTest : public testing::Test {
protected:
    /// The text without its tags, with "|" at each line end.
    std::string Lines(std::string_view text) {
        // A line covers characters from first up to, but not including, end. Trimming drops the
        // spaces left where a line was broken.
        generator.Populate(text, settings);
        std::vector<std::string> lines;
        for (const TextLine& line : generator.Lines()) {
            std::u32string characters;
            for (size_t at = line.first; at < line.end; ++at)
                characters += generator.Characters()[at].character;
            lines.emplace_back(Trim(ToUtf8(characters)));
        }
        return Join(lines, "|");
    }

    Rect Extent(std::string_view text) {
        generator.Populate(text, settings);
        return UiMesh{{generator.Vertices().begin(), generator.Vertices().end()}}.Extent();
    }

    // The order of these members matters: the atlas is built from the face, and the settings hold
    // the atlas's address.
    FontFace face{ReadFile(FindSystemFont("wqy-microhei.ttc"))};
    GlyphAtlas atlas{face};
    /// A Chinese character is one em wide, so four make a line.
    TextSettings settings{.atlas = &atlas, .extents = {80, 200}, .pivot = {0, 0}, .fontSize = 20};
    TextGenerator generator;
};

// A full stop may not start a line, so 四 moves down with it, and an opening bracket may not end
// one. A word moves as a whole, breaks after its hyphen, or is split between letters if it is
// longer than a line. A final line break leaves an empty line.
TEST_F(TextGeneratorTest, BreaksLinesWhereReadersExpect) {
    const struct {
        const char* text;
        const char* lines;
    } cases[] = {
        {"one two three", "one two|three"},
        {"一二三四五六", "一二三四|五六"},
        {"一二三四。五", "一二三|四。五"},
        {"一二三（四）", "一二三|（四）"},
        {"一二三word", "一二三|word"},
        {"well-known", "well-|known"},
        {"mmmmmm", "mmmm|mm"},
        {"a\n\nb\n", "a||b|"},
        {"", ""},
    };
    for (auto [text, lines] : cases) EXPECT_EQ(Lines(text), lines);

    settings.extents.x = 0;
    // With no width at all, each line still takes one character, or breaking would never end.
    EXPECT_EQ(Lines("ab"), "a|b");
    settings.horizontalOverflow = HorizontalOverflow::Overflow;
    EXPECT_EQ(Lines("一二三四五六"), "一二三四五六");
}

TEST_F(TextGeneratorTest, ShowsOnlyTagsWithoutAPartner) {
    settings.extents.x = 1000;
    // The pairs may cross each other, and a pair with an unreadable colour is hidden too.
    EXPECT_EQ(Lines("<b>a<i>b</b>c</i> <color=nonsense>d</color>"), "abc d");
    EXPECT_EQ(Lines("1<2 <b>x </i><bold>y</bold> <"), "1<2 <b>x </i><bold>y</bold> <");
    // A byte that is not valid UTF-8 becomes the replacement character.
    EXPECT_EQ(Lines("a\xff"), "a\uFFFD");
    settings.richText = false;
    EXPECT_EQ(Lines("<b>a</b>"), "<b>a</b>");
}

TEST_F(TextGeneratorTest, GivesFourOrderedVerticesInPixelsToEachVisibleGlyph) {
    settings.pixelsPerUnit = 2;
    settings.color = {1, 1, 1, 0.5f};
    generator.Populate("国 <color=#f00><size=10>国</size></color>\n国", settings);

    const std::span<const UiVertex> v = generator.Vertices();
    // The spaces and the line break give no vertices, which leaves three glyphs of four.
    ASSERT_EQ(v.size(), 12u);
    EXPECT_THAT(generator.GlyphLines(), testing::ElementsAre(0, 0, 1));
    // The corners run from the top left through top right and bottom right to the bottom left.
    EXPECT_EQ(v[0].position.y, v[1].position.y);
    EXPECT_GT(v[1].position.y, v[2].position.y);
    // Size 20 at 2 pixels per unit is an em of 40 pixels, and the glyph fills nearly all of it.
    // The tagged one has an em of 20.
    EXPECT_NEAR(v[2].position.x - v[3].position.x, 38, 4);
    EXPECT_NEAR(v[6].position.x - v[7].position.x, 20, 3);
    // The tag replaces the colour but keeps the alpha of the settings, 0.5 or 128.
    EXPECT_EQ(v[4].color, (Color32{255, 0, 0, 128}));
    EXPECT_EQ(v[8].color, (Color32{255, 255, 255, 128}));
    EXPECT_LT(v[8].position.y, v[3].position.y);
}

TEST_F(TextGeneratorTest, AlignsTheBlockInItsRectangle) {
    const Vec2 upperLeft = Extent("国").Center();
    const float spareHeight = 200 - TextGenerator::PreferredHeight("国", settings);
    settings.alignment = Alignment::LowerCenter;
    // The character takes 20 of the 80 units, and half of the spare 60 is 30.
    EXPECT_NEAR(Extent("国").Center().x, upperLeft.x + 30, 1);
    EXPECT_NEAR(Extent("国").Center().y, upperLeft.y - spareHeight, 1);
}

TEST_F(TextGeneratorTest, TextFitsItsPreferredSizeAndIsTruncatedBelowIt) {
    // Six characters of 20 give 120. The trailing space is not counted, nor does the width of 80
    // limit the result.
    EXPECT_FLOAT_EQ(TextGenerator::PreferredWidth("一二三四五六 ", settings), 120);
    settings.extents.y = TextGenerator::PreferredHeight("一二三四五六", settings);
    EXPECT_EQ(Lines("一二三四五六"), "一二三四|五六");
    settings.extents.y = 1;
    // The first line stays even if it is too tall itself.
    EXPECT_EQ(Lines("一二三四五六"), "一二三四");
    settings.verticalOverflow = VerticalOverflow::Overflow;
    EXPECT_EQ(Lines("一二三四五六"), "一二三四|五六");
}

TEST_F(TextGeneratorTest, BestFitTakesTheLargestSizeThatFits) {
    settings.bestFit = true;
    settings.extents.y = 25;
    EXPECT_EQ(Lines("一二三四五"), "一二三四五");
    // Five characters of 16 fill the width of 80 exactly. At 17 they need 85, and a second line
    // does not fit into 25.
    EXPECT_EQ(generator.FontSizeUsed(), 16);
    Lines(std::string(500, 'm'));
    EXPECT_EQ(generator.FontSizeUsed(), settings.minSize);
}

TEST_F(TextGeneratorTest, TheAtlasGrowsWithoutMovingGlyphsAndRefusesThemAtItsLimit) {
    GlyphAtlas small(face, 2 * GlyphAtlas::FirstSide);
    const AtlasGlyph first = small.Glyph({U'■', 100});
    const auto middle = [&] {
        // Side is read anew at each call, because growth changes the length of a pixel row while
        // the glyph's x and y stay.
        return small.Pixels()[(first.y + first.height / 2) * small.Side() + first.x + first.width / 2];
    };
    EXPECT_EQ(middle(), 255);

    // Runs until a glyph is refused, which happens only when the atlas is at its limit and full.
    for (char32_t character = U'一'; !small.TakeOverflow(); ++character) small.Glyph({character, 100});
    EXPECT_EQ(small.Side(), 2 * GlyphAtlas::FirstSide);
    EXPECT_EQ(small.Generation(), 1);
    EXPECT_EQ(middle(), 255);
    small.Clear();
    EXPECT_GT(small.Glyph({U'国', 100}).width, 0);
}

TEST(FontFace, RefusesWhatIsNoFont) {
    EXPECT_THROW(FontFace("not a font"), Error);
    EXPECT_THROW(FindSystemFont("no-such-font.ttf"), Error);
}

}  // namespace
}  // namespace engine
