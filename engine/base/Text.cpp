#include "engine/base/Text.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

namespace engine {
namespace {

constexpr std::string_view whiteSpace = " \t\n\v\f\r";
constexpr char32_t replacementCharacter = 0xFFFD;
constexpr char32_t lastCodePoint = 0x10FFFF;

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}

bool IsUnreserved(char c) {
    return IsUpper(c) || IsLower(c) || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
}

char LowerOf(char c) {
    return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}

char UpperOf(char c) {
    return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsLeadSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsTrailSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

template <class Number, class... Options>
std::optional<Number> ParseWhole(std::string_view text, Options... options) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, options...);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

template <class Number>
std::optional<Number> ParseDecimal(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    const auto value = ParseWhole<Number>(text);
    if (value && !std::isfinite(static_cast<double>(*value))) return std::nullopt;
    return value;
}

std::string DecodeUtf16(std::string_view bytes, bool bigEndian) {
    std::u16string units;
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
        const auto high = static_cast<unsigned char>(bytes[bigEndian ? at : at + 1]);
        const auto low = static_cast<unsigned char>(bytes[bigEndian ? at + 1 : at]);
        units += static_cast<char16_t>(high << 8 | low);
    }
    return ToUtf8(units);
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (auto at = text.find(separator); at != text.npos; at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), LowerOf);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), UpperOf);
    return result;
}

bool EqualsIgnoreCase(std::string_view left, std::string_view right) {
    return std::ranges::equal(left, right, {}, LowerOf, LowerOf);
}

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(whiteSpace);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(whiteSpace) - first + 1);
}

bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != text.npos;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty()) return std::string(text);
    std::string result;
    for (auto at = text.find(from); at != text.npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

bool MatchesWildcard(std::string_view text, std::string_view pattern) {
    const std::u32string characters = ToUtf32(text);
    const std::u32string wanted = ToUtf32(pattern);
    std::size_t at = 0;
    std::size_t next = 0;
    // Only the latest star ever has to take more, so no pattern costs exponential time.
    std::optional<std::size_t> afterStar;
    std::size_t starEnd = 0;
    while (at < characters.size()) {
        if (next < wanted.size() && wanted[next] == U'*') {
            afterStar = ++next;
            starEnd = at;
        } else if (next < wanted.size() && (wanted[next] == U'?' || wanted[next] == characters[at])) {
            ++next;
            ++at;
        } else if (afterStar) {
            next = *afterStar;
            at = ++starEnd;
        } else {
            return false;
        }
    }
    return wanted.find_first_not_of(U'*', next) == wanted.npos;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseDecimal<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseDecimal<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseDecimal<float>(text);
}

std::string FormatFloat(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";
    return fmt::format("{:.7G}", value);
}

std::string_view FormatBool(bool value) {
    return value ? "True" : "False";
}

std::string FillPlaceholdersFrom(std::string_view text, const std::vector<std::string>& values) {
    std::string result;
    std::string_view rest = text;
    for (auto brace = rest.find_first_of("{}"); brace != rest.npos; brace = rest.find_first_of("{}")) {
        result += rest.substr(0, brace);
        rest.remove_prefix(brace);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            result += rest.front();
            rest.remove_prefix(2);
            continue;
        }
        const auto close = rest.find('}');
        if (close == 0 || close == rest.npos) return std::string(text);
        const auto index = ParseWhole<std::size_t>(rest.substr(1, close - 1));
        if (!index || *index >= values.size()) return std::string(text);
        result += values[*index];
        rest.remove_prefix(close + 1);
    }
    return result.append(rest);
}

std::string ToValidUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    utf8::unchecked::replace_invalid(bytes.begin(), bytes.end(), std::back_inserter(text));
    return text;
}

std::u16string ToUtf16(std::string_view text) {
    return utf8::utf8to16(ToValidUtf8(text));
}

std::u32string ToUtf32(std::string_view text) {
    return utf8::utf8to32(ToValidUtf8(text));
}

std::string ToUtf8(std::u16string_view text) {
    std::u32string characters;
    for (const char32_t unit : text) {
        if (IsTrailSurrogate(unit) && !characters.empty() && IsLeadSurrogate(characters.back())) {
            characters.back() = 0x10000 + ((characters.back() - 0xD800) << 10) + (unit - 0xDC00);
        } else {
            characters += unit;
        }
    }
    return ToUtf8(characters);
}

std::string ToUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t character : text) {
        const bool valid =
            character <= lastCodePoint && !IsLeadSurrogate(character) && !IsTrailSurrogate(character);
        utf8::append(valid ? character : replacementCharacter, result);
    }
    return result;
}

std::string DecodeText(std::string_view bytes) {
    if (bytes.starts_with("\xFE\xFF")) return DecodeUtf16(bytes.substr(2), true);
    if (bytes.starts_with("\xFF\xFE")) return DecodeUtf16(bytes.substr(2), false);
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    return ToValidUtf8(bytes);
}

std::string ToHex(std::string_view bytes) {
    std::string digits;
    for (const char byte : bytes) digits += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    return digits;
}

std::optional<std::string> FromHex(std::string_view digits) {
    if (digits.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    for (std::size_t at = 0; at < digits.size(); at += 2) {
        const auto byte = ParseWhole<unsigned char>(digits.substr(at, 2), 16);
        if (!byte) return std::nullopt;
        bytes += static_cast<char>(*byte);
    }
    return bytes;
}

std::string PercentEncode(std::string_view text, std::string_view keep) {
    std::string result;
    for (const char c : text) {
        if (IsUnreserved(c) || keep.find(c) != keep.npos) {
            result += c;
        } else {
            result += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return result;
}

std::string PercentDecode(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        const auto byte = text.front() == '%' && text.size() >= 3 ? FromHex(text.substr(1, 2)) : std::nullopt;
        result += byte ? byte->front() : text.front();
        text.remove_prefix(byte ? 3 : 1);
    }
    return result;
}

}  // namespace engine
