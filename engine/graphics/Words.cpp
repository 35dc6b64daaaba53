/*
 * Cuts directive lines into words and reads numbers from them strictly: a word counts as a number
 * only when all of it parses. The words are views into the given text, which must outlive them.
 */
#include "engine/graphics/Words.h"

#include <charconv>
#include <cmath>

#include "engine/base/Error.h"

namespace engine {

std::vector<std::string_view> SplitWords(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r";
    text = text.substr(0, text.find("//"));
    std::vector<std::string_view> words;
    for (auto begin = text.find_first_not_of(Blanks); begin != text.npos;) {
        const auto end = text.find_first_of(Blanks, begin);
        // For the last word end is npos: substr clamps the length, and the next search also gives
        // npos and ends the loop.
        words.push_back(text.substr(begin, end - begin));
        begin = text.find_first_not_of(Blanks, end);
    }
    return words;
}

std::optional<float> WordAsNumber(std::string_view word) {
    float number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    // "1.5x" parses as 1.5 but stops at the x, so the end check rejects it.
    if (error != std::errc{} || end != word.end()) return std::nullopt;
    return number;
}

int WordAsInteger(std::string_view word, int lowest, int highest) {
    int number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    if (error != std::errc{} || end != word.end() || number < lowest || number > highest) {
        throw Error("'{}' is not a whole number from {} to {}", word, lowest, highest);
    }
    return number;
}

}  // namespace engine
