/*
 * Recodes text with iconv in two steps, through UTF-32 in the middle. The first step replaces
 * undecodable input bytes, and the second replaces characters that the target lacks. The middle
 * form has four bytes for each character, so a replacement fits exactly over the original. An
 * encoding name that iconv rejects ends the conversion with none.
 */
#include "engine/base/Encodings.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <memory>

#include "engine/base/Text.h"

namespace engine {
namespace {

/// Characters travel in this encoding, where one that does not convert can be replaced in place.
const std::string wide = "UTF-32LE";
// The length is explicit because the zero bytes would otherwise end the literal after "?".
constexpr std::string_view wideQuestionMark("?\0\0\0", 4);

std::string SystemName(std::string_view encoding) {
    const std::string name = ToUpper(encoding);
    if (name == "UTF-16" || name == "UNICODE") return "UTF-16LE";
    return name == "UTF-32" ? wide : name;
}

std::optional<std::string> Convert(std::string input, const std::string& from, const std::string& to) {
    const iconv_t opened = ::iconv_open(to.c_str(), from.c_str());
    if (reinterpret_cast<std::intptr_t>(opened) == -1) return std::nullopt;
    // Closes the converter on each way out. The failure value is -1 and not null, so it has to be
    // ruled out before this.
    const std::unique_ptr<void, int (*)(iconv_t)> converter(opened, ::iconv_close);

    std::string output;
    const auto step = [&](char** next, std::size_t* left) {
        std::array<char, 1024> piece{};
        char* end = piece.data();
        std::size_t room = piece.size();
        // E2BIG only says that the piece is full. iconv has moved `next` and `left` on, so the
        // loop carries on from there.
        const bool failed =
            ::iconv(opened, next, left, &end, &room) == static_cast<std::size_t>(-1) && errno != E2BIG;
        output.append(piece.data(), end);
        return !failed;
    };
    char* next = input.data();
    for (std::size_t left = input.size(); left > 0;) {
        if (step(&next, &left)) continue;
        // When decoding, one bad byte is skipped and becomes one question mark.
        if (to == wide) {
            output += wideQuestionMark;
            ++next;
            --left;
        } else if (std::string_view(next, left).starts_with(wideQuestionMark)) {
            // The target cannot even express the replacement, and trying again would loop forever.
            return std::nullopt;
        } else {
            // Overwrites the character and lets the loop retry it: "é" on its way to ASCII changes
            // from E9 00 00 00 to 3F 00 00 00.
            wideQuestionMark.copy(next, left);
        }
    }
    // A call without input makes iconv write the closing shift sequence that stateful encodings
    // need.
    step(nullptr, nullptr);
    return output;
}

std::optional<std::string> Recode(std::string_view input, std::string_view from, std::string_view to) {
    const auto characters = Convert(std::string(input), SystemName(from), wide);
    return characters ? Convert(*characters, wide, SystemName(to)) : std::nullopt;
}

}  // namespace

std::optional<std::string> EncodeAs(std::string_view text, std::string_view encoding) {
    return Recode(text, "UTF-8", encoding);
}

std::optional<std::string> DecodeFrom(std::string_view bytes, std::string_view encoding) {
    return Recode(bytes, encoding, "UTF-8");
}

}  // namespace engine
