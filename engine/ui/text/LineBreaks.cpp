/*
 * Decides, from two neighbouring characters alone, where text layout may wrap a line. The tests
 * run in order: blanks settle the matter first, then the script, and punctuation can only forbid a
 * break that is still possible.
 */
#include "engine/ui/text/LineBreaks.h"

#include <string_view>

namespace engine {
namespace {

constexpr std::u32string_view Closing = U",.!?:;)]%，。、！？：；）】》」』〉”’…％～";
constexpr std::u32string_view Opening = U"([（【《「『〈“‘";

/// The scripts that are written without spaces between words, with their punctuation.
bool StandsAlone(char32_t character) {
    return (character >= 0x2E80 && character <= 0xD7AF) || (character >= 0xF900 && character <= 0xFAFF) ||
           (character >= 0xFF00 && character <= 0xFFEF) || (character >= 0x20000 && character <= 0x3FFFF);
}

}  // namespace

bool IsBlank(char32_t character) {
    return character == U' ' || character == U'\n' || character == U'\t' || character == U'\r';
}

bool CanBreakBetween(char32_t before, char32_t after) {
    // In "a b" this refuses the break before the space and the next test allows the one after it,
    // so blanks stay at the end of the line they follow.
    if (IsBlank(after)) return false;
    if (IsBlank(before)) return true;
    if (before != U'-' && !StandsAlone(before) && !StandsAlone(after)) return false;
    return Closing.find(after) == Closing.npos && Opening.find(before) == Opening.npos;
}

}  // namespace engine
