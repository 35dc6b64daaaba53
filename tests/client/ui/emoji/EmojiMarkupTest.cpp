/*
 * Checks how chat markup becomes the text that is laid out and the spans and emojis within it.
 * Texts are decoded to UTF-32, `DoReplaceRichText` takes out style tags and white space, and
 * `GetOutputTextInfo` finds links, underlines and emojis, while `PlaceholderText` gives the
 * characters whose glyphs hold an emoji's place. Worked examples fix the numbers, random texts
 * compare the scanner with regular expressions, and broken input checks that indices stay in
 * range.
 */
#include "client/ui/emoji/EmojiMarkup.h"

#include <random>

#include <gmock/gmock.h>

#include "client/ui/emoji/TagScanner.h"
#include "engine/base/Pattern.h"
#include "engine/base/Text.h"

namespace lumora {
namespace {

using namespace engine;

const EmojisByKey Emojis = {{U"{smile}", {0.5f, 0.25f, 0.125f}}, {U"{cry}", {0, 0, 0.125f}}};

std::string Placeholders(std::string_view text) {
    return ToUtf8(PlaceholderText(ToUtf32(text)));
}

MarkupMeaning MeaningOf(std::string_view text) {
    return GetOutputTextInfo(DoReplaceRichText(ToUtf32(text)), Emojis);
}

TEST(EmojiMarkup, TheWorkedExamplesComeOut) {
    EXPECT_EQ(Placeholders("a{smile}b"), "a{{{b");
    EXPECT_THAT(MeaningOf("a{smile}b").emojiDic, testing::ElementsAre(testing::Key(1)));
    EXPECT_EQ(Placeholders("a{smile}"), "a{") << "a token at the end cannot wrap";
    EXPECT_EQ(Placeholders("{nope}x{cry}y"), "{{{x{{{y") << "unknown tokens hold their place too";
    // The key is a position in the placeholder text: three braces for the unknown token, then x at
    // 3, so the second token starts at 4.
    EXPECT_THAT(MeaningOf("{nope}x{cry}y").emojiDic, testing::ElementsAre(testing::Key(4)));

    const MarkupMeaning spans = MeaningOf("<url=item_12>Sword</url> <u>now</u>");
    ASSERT_EQ(spans.hrefInfos.size(), 1);
    EXPECT_EQ(spans.hrefInfos[0].name, "item_12");
    EXPECT_EQ(spans.hrefInfos[0].text, "Sword");
    EXPECT_EQ(spans.hrefInfos[0].startIndex, 0);
    // Spans count vertices, four to a quad, and include both ends: five letters take 0 to 19. The
    // space after the link makes no quad, so the underline starts at 20 and its three letters end
    // at 31.
    EXPECT_EQ(spans.hrefInfos[0].endIndex, 19);
    ASSERT_EQ(spans.underLineInfos.size(), 1);
    EXPECT_EQ(spans.underLineInfos[0].startIndex, 20);
    EXPECT_EQ(spans.underLineInfos[0].endIndex, 31);
    EXPECT_EQ(spans.onlyEmojiText, "Swordnow");

    // A known emoji is one quad, however long its token.
    const MarkupMeaning afterEmoji = MeaningOf("{smile}<url=x>ab</url>{nope}<u>c</u>");
    EXPECT_EQ(afterEmoji.hrefInfos[0].startIndex, 4);
    // One quad for the known emoji, two for `ab`, and three for the unknown token, whose braces
    // remain as glyphs.
    EXPECT_EQ(afterEmoji.underLineInfos[0].startIndex, 4 * (1 + 2 + 3));

    EXPECT_EQ(ToUtf8(DoReplaceRichText(U"<color=#f00>a<color=#0f0>b</color>c</color>")), "abc");
    EXPECT_EQ(ToUtf8(DoReplaceRichText(U"<size=9><b>x</b></size> <i>y</i>\t\r\n")), "xy");
}

/// What the patterns make of a text, pass by pass.
class PatternPasses {
public:
    // `group` is the capture that holds a tag's contents; group 0 would be the whole match, tags
    // included.
    explicit PatternPasses(std::string_view expression, int group) : pattern(expression), group(group) {}

    /// One pass of the cut-and-keep filter.
    std::string Pass(std::string_view text, std::string_view between = "") const {
        std::string kept;
        size_t done = 0;
        for (const PatternMatch& match : pattern.FindAll(text)) {
            // Copies the text since the last match, then the kept group, so the tags alone fall
            // out: `a<b>x</b>c` gives `axc`. Without a match the text comes back whole.
            kept.append(text.substr(done, match.position - done)).append(between);
            kept.append(match.groups[group]).append(between);
            done = match.End();
        }
        return kept.append(text.substr(done));
    }

    /// Passes until one finds nothing. A line break, which no tag holds, keeps the pieces on either side of
    /// a removed tag from joining into a new one.
    std::string Repeated(std::string_view text) const {
        std::string done(text);
        while (pattern.Find(done)) done = Pass(done, "\n");
        // The random texts hold no line breaks, so those erased here are the ones put in by the
        // passes.
        std::erase(done, '\n');
        return done;
    }

private:
    Pattern pattern;
    int group;
};

TEST(EmojiMarkup, TheScannerFindsWhatThePatternsFind) {
    const PatternPasses href("<url=([^>\n\\s]+)>(.*?)(</url>)", 2);
    const PatternPasses underline("(<u>)(.*?)(</u>)", 2);
    const PatternPasses color("<color([^>\n\\s]*)>(.*?)(</color>)", 2);
    const PatternPasses bold("<b>(.*?)</b>", 1);
    const Pattern token("\\{[a-z0-9A-Z]+\\}");

    // Many pieces are halves of tags, so that whole, broken and overlapping tags arise where
    // pieces meet.
    const char* pieces[] = {
        "<url=", "</url>", "<u>", "</u>", "<u", "<color", "<color=", "</color>", "<b>",     "</b>", "</",
        ">",     "<",      "=",   "x",    "ab", "{",      "}",       "{a1}",     "{smile}", "#f0"};
    // A fixed seed repeats the same sequence on each run, so a failing text can be met again.
    std::mt19937 random(7);
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        const int length = std::uniform_int_distribution(1, 14)(random);
        for (int piece = 0; piece < length; ++piece) {
            text += pieces[std::uniform_int_distribution<size_t>(0, std::size(pieces) - 1)(random)];
        }
        const std::u32string wide = ToUtf32(text);
        ASSERT_EQ(ToUtf8(StripTags(wide, HrefTag)), href.Pass(text)) << text;
        ASSERT_EQ(ToUtf8(StripTags(wide, UnderLineTag)), underline.Pass(text)) << text;
        ASSERT_EQ(ToUtf8(StripTags(wide, BoldTag)), bold.Pass(text)) << text;
        // Colour tags are compared with repeated passes because they are stripped at any depth;
        // the three above get a single pass.
        ASSERT_EQ(ToUtf8(StripNestedTags(wide, ColorTag)), color.Repeated(text)) << text;

        std::vector<std::string> tokens, found;
        for (const PatternMatch& match : token.FindAll(text)) tokens.emplace_back(match.groups[0]);
        for (const TextRange& range : FindEmojiTokens(wide)) found.push_back(ToUtf8(range.In(wide)));
        ASSERT_EQ(found, tokens) << text;
    }
}

TEST(EmojiMarkup, HostileTextsAreReadInFullAndStayInRange) {
    std::string nested;
    for (int level = 0; level < 2500; ++level) nested += "<color=#fff>";
    nested += "deep";
    for (int level = 0; level < 2500; ++level) nested += "</color>";
    EXPECT_EQ(ToUtf8(DoReplaceRichText(ToUtf32(nested))), "deep");

    std::string broken;
    for (int part = 0; broken.size() < 32 * 1024; ++part) {
        // 0xff and 0xfe cannot occur in UTF-8, and 0xc3 starts a two-byte character that the `}`
        // of the next part cuts short.
        broken += (part % 3 == 0)   ? "<url=<u>{a}"
                  : (part % 3 == 1) ? "\xff\xfe{smile</u>\xc3"
                                    : "}{cry}</url><";
    }
    const std::u32string wide = ToUtf32(broken);
    const std::u32string laidOut = PlaceholderText(wide);
    const MarkupMeaning meaning = GetOutputTextInfo(DoReplaceRichText(wide), Emojis);
    // An upper bound: an emoji's braces are counted one by one here, while a known emoji makes a
    // single quad in the spans.
    const int quads = static_cast<int>(DoReplaceRichText(laidOut).size());
    for (const auto* spans : {&meaning.hrefInfos, &meaning.underLineInfos}) {
        for (const HrefInfo& span : *spans) {
            EXPECT_GE(span.startIndex, 0);
            EXPECT_LE(span.endIndex, 4 * quads);
            // With both ends included, n quads end at start + 4n - 1, so an empty span ends one
            // before its start.
            EXPECT_LE(span.startIndex, span.endIndex + 1);
        }
    }
    EXPECT_FALSE(meaning.emojiDic.empty());
    // The dictionary is ordered by key, so checking the last key covers the others.
    EXPECT_LT(meaning.emojiDic.rbegin()->first, laidOut.size());
    EXPECT_EQ(ToUtf8(ToUtf32(meaning.onlyEmojiText)), meaning.onlyEmojiText) << "valid UTF-8 comes out";
}

}  // namespace
}  // namespace lumora
