#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The pieces between the separators, empty ones included, so the empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

/// Case is changed and ignored for ASCII letters only, whatever the locale.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view left, std::string_view right);

/// The part of `text` without leading and trailing white space; it points into `text`.
std::string_view Trim(std::string_view text);
bool Contains(std::string_view text, std::string_view piece);

/// Replaces from left to right and never inside a replacement. An empty `from` changes nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Whether all of `text` matches a pattern in which "*" is any run of characters and "?" is one.
bool MatchesWildcard(std::string_view text, std::string_view pattern);

/// Decimal numbers, with an optional sign and white space around them. Anything else in the text, a number
/// that does not fit the type, "inf" and "nan" give none.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

/// The general form: up to seven significant digits and no trailing zeros ("0.1", "1200", "1E+07").
std::string FormatFloat(float value);

/// "True" or "False".
std::string_view FormatBool(bool value);

/// Puts `values` in place of "{0}", "{1}" and so on; "{{" and "}}" are single braces. The texts come from
/// translators, so one with a broken or surplus placeholder is returned as it is.
std::string FillPlaceholdersFrom(std::string_view text, const std::vector<std::string>& values);

template <class... Values>
std::string FillPlaceholders(std::string_view text, const Values&... values) {
    return FillPlaceholdersFrom(text, {fmt::to_string(values)...});
}

/// Every conversion turns what is malformed into U+FFFD.
std::string ToValidUtf8(std::string_view bytes);
std::u16string ToUtf16(std::string_view text);
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u16string_view text);
std::string ToUtf8(std::u32string_view text);

/// The text in the bytes of a file: UTF-8, unless a byte-order mark says UTF-16. The mark is dropped.
std::string DecodeText(std::string_view bytes);

/// Two lowercase digits for each byte.
std::string ToHex(std::string_view bytes);

/// The bytes of pairs of hexadecimal digits in either case; none for anything else.
std::optional<std::string> FromHex(std::string_view digits);

/// Escapes every byte but letters, digits, "-._~" and those in `keep`.
std::string PercentEncode(std::string_view text, std::string_view keep = {});

/// A "%" that two hexadecimal digits do not follow stays, and so does "+".
std::string PercentDecode(std::string_view text);

}  // namespace engine
