/*
 * Pins down the text helpers by example: splitting, number parsing and formatting, placeholders,
 * encodings, percent escapes, wildcards and regular expressions. Most cases sit on an edge, such
 * as empty input, the largest number or a cut-off byte sequence. Malformed text is mostly repaired
 * or passed through, while a number that does not parse gives an empty result and a malformed
 * pattern throws.
 */
#include "engine/base/Text.h"

#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "engine/base/Pattern.h"

namespace engine {
namespace {

using testing::ElementsAre;

TEST(Text, SplitsKeepingEmptyPiecesAndReplacesOnce) {
    // Three separators give four pieces, so even an empty text has one piece.
    EXPECT_THAT(Split(",a,,b", ','), ElementsAre("", "a", "", "b"));
    EXPECT_THAT(Split("", ','), ElementsAre(""));
    // The search goes on behind each replacement; searching the inserted text again would never
    // end.
    EXPECT_EQ(ReplaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
    // Only ASCII letters change, so the bytes of other characters stay intact.
    EXPECT_EQ(ToLower("Ünï/ABC"), "Ünï/abc");
}

TEST(Text, ParsesOnlyWholeNumbersThatFit) {
    EXPECT_EQ(ParseInt(" +012 "), 12);
    EXPECT_EQ(ParseInt("-2147483648"), INT32_MIN);
    EXPECT_EQ(ParseInt64("9223372036854775807"), INT64_MAX);
    EXPECT_EQ(ParseFloat("-1.5e2"), -150);
    // 2147483648 is one above INT32_MAX and must fail rather than wrap around.
    for (const char* text : {"", "12a", "+-1", "1.0", "2147483648", "1 2"})
        EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"", "1,5", "nan", "inf", "1e99"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(Text, WritesFloatsInTheGeneralForm) {
    // Seven significant digits are kept, and the exponent form starts at 1E+07 and below 0.0001.
    // Negative zero loses its sign.
    const std::pair<float, const char*> cases[] = {
        {0.1f, "0.1"},   {1200, "1200"},      {1 / 3.0f, "0.3333333"}, {-0.0f, "0"},
        {1e7f, "1E+07"}, {0.0001f, "0.0001"}, {1e-5f, "1E-05"},        {1234567, "1234567"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(FormatFloat(value), text);
}

TEST(Text, ShowsATextWithWrongPlaceholdersAsItIs) {
    // Doubled braces stand for one, so {{{0}}} is a brace, the value and a brace. The inserted
    // "{0}" is not filled in again.
    EXPECT_EQ(FillPlaceholders("{1}/{0} {{{0}}}", 3, "{0}"), "{0}/3 {3}");
    for (const char* text : {"{0} {2}", "{0", "{0} }", "{}", "{-1}", "{a}"}) {
        EXPECT_EQ(FillPlaceholders(text, 1, 2), text);
    }
}

TEST(Text, ConvertsEncodingsAndRepairsWhatIsMalformed) {
    EXPECT_EQ(ToUtf16("a中😀"), u"a中😀");
    EXPECT_EQ(ToUtf8(u"a中😀"), "a中😀");
    // Each half of a surrogate pair without its partner becomes one replacement character.
    EXPECT_EQ(ToUtf8(std::u16string{0xD83D, u'a', 0xDE00}), "�a�");
    // The cut-off sequence E4 B8 becomes one replacement character, not one for each byte.
    EXPECT_EQ(ToValidUtf8("a\xFFz\xE4\xB8"), "a�z�");
    EXPECT_EQ(DecodeText("\xEF\xBB\xBFhi"), "hi");
    EXPECT_EQ(DecodeText("\xFF\xFE\x2D\x4E"), "中");
    EXPECT_EQ(DecodeText("\xFE\xFF\x4E\x2D"), "中");
}

TEST(Text, PercentEncodesAndDecodes) {
    EXPECT_EQ(PercentEncode("a b/中&~", "/"), "a%20b/%E4%B8%AD%26~");
    // A plus stays a plus, and %zz and the cut-off %4 are kept as written.
    EXPECT_EQ(PercentDecode("a%20b+%e4%B8%AD%zz%4"), "a b+中%zz%4");
}

TEST(Text, MatchesWildcards) {
    EXPECT_TRUE(MatchesWildcard("a.b.txt", "*.txt"));
    EXPECT_TRUE(MatchesWildcard("中.txt", "?.t*t*"));
    EXPECT_FALSE(MatchesWildcard("a.txt2", "*.txt"));
    // Trying every way to place the stars would take practically forever on this text.
    EXPECT_FALSE(MatchesWildcard(std::string(200, 'a'), "*a*a*a*a*a*a*a*a*a*a*b"));
}

TEST(Pattern, FindsGroupsAcrossLinesInLongTexts) {
    // The long group would exhaust the stack of a matcher that recurses for each character.
    const std::string text = "x<b>a\nb</b><b>" + std::string(100'000, 'y') + "</b>";
    const auto matches = Pattern("<b>(.*?)</b>(z)?").FindAll(text);
    ASSERT_EQ(matches.size(), 2u);
    EXPECT_EQ(matches[0].position, 1u);
    EXPECT_THAT(matches[0].groups, ElementsAre("<b>a\nb</b>", "a\nb", ""));
    EXPECT_EQ(matches[1].End(), text.size());

    // The empty matches lie before 中, before a and at the end, none inside the bytes of 中.
    EXPECT_EQ(Pattern("x*").FindAll("中a").size(), 3u);
    EXPECT_THROW(Pattern("("), Error);
}

}  // namespace
}  // namespace engine
