/*
 * Compares the mesh of a chat label with that of a plain label which lays out the same text with
 * braces in place of emojis. The fixture sets up the emoji table and gives both labels one size
 * and font size, so that quads can be matched by index once the braces are accounted for.
 * `BuiltMesh` comes before readings of the layout or of link boxes. Further tests tap links
 * through a script, feed broken chat text and time the pictures of an animated emoji.
 */
#include "client/ui/emoji/EmojiText.h"

#include <gmock/gmock.h>

#include "client/resources/bundles/AssetBundleManager.h"
#include "client/ui/Types.h"
#include "client/ui/emoji/EmojiAnimation.h"
#include "engine/graphics/Picture.h"
#include "engine/ui/Image.h"
#include "tests/support/LogCapture.h"
#include "tests/support/script/TestScript.h"
#include "tests/support/ui/TestUi.h"

namespace lumora {
namespace {

using namespace engine;

/// The left and right edges and the bottom of a quad.
struct Edges {
    float left, right, bottom;
};

// Takes the extremes of the quad's four vertices, so it does not depend on which corner comes
// first. The mesh must hold at least `quad` + 1 quads; the tests check the vertex count
// beforehand.
Edges EdgesOf(const UiMesh& mesh, size_t quad) {
    const auto& corners = mesh.vertices;
    const size_t first = 4 * quad;
    float left = corners[first].position.x, right = left, bottom = corners[first].position.y;
    for (size_t corner = first; corner < first + 4; ++corner) {
        left = std::min(left, corners[corner].position.x);
        right = std::max(right, corners[corner].position.x);
        bottom = std::min(bottom, corners[corner].position.y);
    }
    return {left, right, bottom};
}

/// A chat label beside a plain one that lays out the placeholders with the system's font, so that the two
/// can be compared glyph by glyph.
class EmojiTextTest : public testing::Test {
protected:
    EmojiTextTest() {
        RegisterClientUiTypes();
        const Ref<EmojiAtlasTable> table = Create<EmojiAtlasTable>();
        // A key that is repeated keeps its first cell.
        table->infos = {{"smile", "{smile}", 1, 0.5f, 0.25f, 0.125f},
                        {"cry", "{cry}", 1, 0, 0, 0.25f},
                        {"smile again", "{smile}", 1, 0.75f, 0.75f, 0.25f}};
        // The table is shared through a static member, so each test sets its own here before a
        // label is given text.
        AssetBundleManager::Emoji = table;
        for (const Ref<TextLabel>& text : {Ref<TextLabel>(label), plain}) text->SetFontSize(20);
        // Both labels cover the same rectangle, and the plain one would otherwise be in the way of
        // taps meant for the chat label.
        plain->receivesHits = false;
    }

    void SetWidth(float width) {
        for (const Ref<TextLabel>& text : {Ref<TextLabel>(label), plain}) {
            text->GetRectTransform().SetSizeDelta({width, 200});
        }
    }

    /// The line of each glyph of the plain label.
    std::vector<int> PlainLines() {
        // Building the mesh brings the layout up to date with the latest text and width. The lines
        // are then copied out, as the span does not own them.
        plain->BuiltMesh();
        const std::span<const int> lines = plain->CurrentLayout().GlyphLines();
        return {lines.begin(), lines.end()};
    }

    LogCapture log;
    TestUi ui;
    Ref<EmojiText> label = ui.Place<EmojiText>({0, 0, 400, 200});
    Ref<TextLabel> plain = ui.Place<TextLabel>({0, 0, 400, 200});
};

TEST_F(EmojiTextTest, AnEmojiTakesThePlaceOfItsPlaceholderOnRealGlyphs) {
    label->SetText("a{smile}b{cry}");
    // A token inside the text stands as three braces, the one at the end as a single brace. Quads
    // 0 to 3 of the chat label thus match glyphs 0, 1 to 3, 4 and 5 here.
    plain->SetText("a{{{b{");
    const UiMesh& emojis = label->BuiltMesh();
    const UiMesh& glyphs = plain->BuiltMesh();
    ASSERT_EQ(glyphs.vertices.size(), 4 * 6);
    ASSERT_EQ(emojis.vertices.size(), 4 * 4) << "a, square, b, square";

    const Edges square = EdgesOf(emojis, 1);
    EXPECT_NEAR(square.left, EdgesOf(glyphs, 1).left, 0.5f);
    EXPECT_NEAR(square.right, EdgesOf(glyphs, 3).right, 0.5f) << "as wide as the three braces";
    EXPECT_NEAR(square.bottom, EdgesOf(glyphs, 1).bottom, 0.5f);
    // Vertices 4 and 6 are opposite corners of the square. The cell runs from (0.5, 0.25) to
    // (0.625, 0.375), and both corners lie 0.0078125 inside it. The values also show that the
    // first `{smile}` entry won, not the one at 0.75.
    EXPECT_EQ(emojis.vertices[4].uv1, Vec2(0.5f + 0.0078125f, 0.25f + 0.0078125f));
    EXPECT_EQ(emojis.vertices[6].uv1, Vec2(0.625f - 0.0078125f, 0.375f - 0.0078125f));
    for (const size_t quad : {0, 2}) {
        EXPECT_EQ(EdgesOf(emojis, quad).left, EdgesOf(glyphs, quad == 0 ? 0 : 4).left) << "quad " << quad;
        EXPECT_EQ(emojis.vertices[4 * quad].uv1, Vec2()) << "a glyph is no emoji";
    }
    // The last emoji has one brace as its place, yet its square is as wide as the first, which
    // spans three.
    const Edges last = EdgesOf(emojis, 3);
    EXPECT_NEAR(last.right - last.left, square.right - square.left, 1e-3f)
        << "every square has the first side";
    EXPECT_EQ(label->Text(), "a{smile}b{cry}") << "the label keeps its text";
}

TEST_F(EmojiTextTest, APlaceholderBrokenAcrossALineEndLeavesNoGapOnTheNextLine) {
    plain->SetText("aaaaaaaa{{{bbb");
    float width = 0;
    for (float tried = 40; tried < 400 && width == 0; ++tried) {
        SetWidth(tried);
        const std::vector<int> lines = PlainLines();
        if (lines.size() == 14 && lines[8] == 0 && lines[9] == 1) width = tried;
    }
    ASSERT_GT(width, 0) << "no width breaks the line after the first brace";
    label->SetText("aaaaaaaa{smile}bbb");
    const UiMesh& emojis = label->BuiltMesh();
    const UiMesh& glyphs = plain->BuiltMesh();
    ASSERT_EQ(emojis.vertices.size(), 4 * 12);

    EXPECT_NEAR(EdgesOf(emojis, 8).left, EdgesOf(glyphs, 8).left, 0.5f) << "the square ends the first line";
    EXPECT_NEAR(EdgesOf(emojis, 8).bottom, EdgesOf(glyphs, 8).bottom, 0.5f);
    // The width of the two braces that went to the second line. The chat label has no glyphs
    // there, so its text must move left by this much.
    const float wrappedBraces = EdgesOf(glyphs, 11).left - EdgesOf(glyphs, 9).left;
    for (const size_t quad : {9, 10, 11}) {
        // The square replaces three braces, so from here on the plain label is two quads ahead:
        // quad 9 is the first b, which is glyph 11 there.
        EXPECT_FLOAT_EQ(EdgesOf(emojis, quad).left, EdgesOf(glyphs, quad + 2).left - wrappedBraces)
            << "quad " << quad;
        EXPECT_EQ(EdgesOf(emojis, quad).bottom, EdgesOf(glyphs, quad + 2).bottom);
    }
    EXPECT_FLOAT_EQ(EdgesOf(emojis, 9).left, EdgesOf(glyphs, 9).left) << "the line begins where it did";
}

TEST_F(EmojiTextTest, ATapOnALinkReachesEachScriptFunctionThatWasSet) {
    label->SetText("<url=item_12>Sword</url> <u>now</u>");
    TestScript script;
    script.Set("label", label);
    script.Run(R"(
        heard = {}
        local function hear(target, at, text) heard[#heard + 1] = target .. ":" .. text end
        label:SetOnHrefClick(hear, label.sceneObject)
        label:SetOnHrefClick(hear, label.sceneObject)
    )");
    const UiMesh& mesh = label->BuiltMesh();
    ASSERT_EQ(mesh.vertices.size(), 4 * (5 + 3 + 1)) << "the glyphs and one underline";
    const MarkupMeaning& meaning = label->Meaning();
    ASSERT_EQ(meaning.hrefInfos.size(), 1);
    ASSERT_EQ(meaning.hrefInfos[0].boxes.size(), 1);
    ASSERT_EQ(meaning.underLineInfos[0].boxes.size(), 1);

    // Boxes are in the label's own space, so their centre is turned into a world point for the
    // tap. `heard` is not emptied between taps, so an unchanged result means that no function ran.
    const auto tapAt = [&](const Rect& box) {
        ui.Tap(Vec2(label->GetTransform().PointToWorld(Vec3(box.Center(), 0))));
        return script.Evaluate<std::string>("table.concat(heard, ' ')");
    };
    // Setting the same function twice keeps both, so one tap is heard twice.
    EXPECT_EQ(tapAt(meaning.hrefInfos[0].boxes[0]), "item_12:Sword item_12:Sword");
    EXPECT_EQ(tapAt(meaning.underLineInfos[0].boxes[0]), "item_12:Sword item_12:Sword")
        << "an underline is no link";

    label->SetUnderLine(false);
    EXPECT_EQ(label->BuiltMesh().vertices.size(), 4 * 8);
    // Turning underlines off drops their quad, leaving the 5 + 3 glyphs, but the span keeps its
    // box.
    EXPECT_EQ(label->Meaning().underLineInfos[0].boxes.size(), 1);
}

TEST_F(EmojiTextTest, AWrappedLinkHasABoxOnEachLine) {
    SetWidth(120);
    label->SetText("<url=far>go go go go go go go go</url>");
    label->BuiltMesh();
    const std::vector<Rect>& boxes = label->Meaning().hrefInfos.at(0).boxes;
    ASSERT_GE(boxes.size(), 2);
    // Y grows upwards, so the first line's box has the greater y.
    EXPECT_GT(boxes[0].y, boxes[1].y);
}

TEST_F(EmojiTextTest, ChatFromOtherPlayersNeverReadsOutOfRange) {
    std::string hostile;
    for (int part = 0; hostile.size() < 32 * 1024; ++part) {
        static const char* const pieces[] = {"<url=a>{smile}", "<u>", "</u>", "</url>", "{cry}",   "\xff\xc3",
                                             "<color=#f00>",   "<u",  "{",    "}",      "<b></i>", " "};
        // 7 and 12 share no factor, so the steps visit the twelve pieces in turn: 0, 7, 2, 9, 4
        // and so on. Tags thereby open and close across each other.
        hostile += pieces[(part * 7) % std::size(pieces)];
    }
    label->SetText(hostile);
    const UiMesh& mesh = label->BuiltMesh();
    EXPECT_FALSE(mesh.vertices.empty());
    for (const auto* spans : {&label->Meaning().hrefInfos, &label->Meaning().underLineInfos}) {
        for (const HrefInfo& span : *spans) {
            // A box made from vertices outside its span or the mesh would tend to lie off the
            // text, which this catches.
            for (const Rect& box : span.boxes) EXPECT_TRUE(mesh.Extent().Contains(box.Center()));
        }
    }
    label->SetText("");
    EXPECT_TRUE(label->BuiltMesh().vertices.empty());
}

TEST(EmojiAnimation, TheLastPictureStaysAFrameTimeAndThePause) {
    RegisterClientUiTypes();
    TestUi ui;
    const Ref<Image> image = ui.Place<Image>({0, 0, 32, 32});
    std::vector<Ref<Sprite>> pictures;
    for (int picture = 0; picture < 3; ++picture) {
        pictures.push_back(Create<Sprite>(Create<Texture>(Picture(4, 4)), Rect{0, 0, 4, 4}));
    }
    image->Owner().AddComponent<EmojiAnimation>([&](EmojiAnimation& animation) {
        animation.frameList = pictures;
        animation.frameSpeed = 2;
        animation.pauseTime = 1000;
    });
    // At a speed of 2 a picture lasts 0.5 s. The last one appears at 1.0 s and stays 0.5 s plus
    // the pause of 1000 ms, so the round starts again at 2.5 s.
    const struct {
        double at;
        int shown;
    } moments[] = {{0.1, 0}, {0.6, 1}, {1.1, 2}, {2.4, 2}, {2.6, 0}, {3.1, 1}};
    double now = 0;
    for (const auto& [at, shown] : moments) {
        // `exchange` returns the previous moment while storing the new one, so the run covers the
        // difference: from 0.1 to 0.6 it is 0.5 s.
        ui.RunFor(at - std::exchange(now, at));
        EXPECT_EQ(image->GetSprite(), pictures[shown]) << "at " << at << " s";
    }
}

}  // namespace
}  // namespace lumora
