#include "client/core/net/ByteArrayHelper.h"

#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

namespace {

/// A script's bytes cannot change, so it gets new ones.
template <class T>
std::string Written(std::string bytes, T value) {
    ByteArrayHelper::write(bytes, value);
    return bytes;
}

/// A script's number has no width of its own, so it may name one.
std::string WrittenNumber(std::string bytes, std::int64_t value, int width) {
    switch (width) {
        case 1: return Written(std::move(bytes), static_cast<std::int8_t>(value));
        case 2: return Written(std::move(bytes), static_cast<std::int16_t>(value));
        case 4: return Written(std::move(bytes), static_cast<std::int32_t>(value));
        case 8: return Written(std::move(bytes), value);
        default: throw engine::Error("a number has 1, 2, 4 or 8 bytes, not {}", width);
    }
}

}  // namespace

void ByteArrayHelper::Describe(engine::TypeBuilder<ByteArrayHelper>& type) {
    type.StaticMethod("write", &Written<bool>)
        .StaticMethod("write", &WrittenNumber, {4})
        .StaticMethod("toBool", &toBool)
        .StaticMethod("toByte", &toByte)
        .StaticMethod("toSByte", &toSByte)
        .StaticMethod("toShort", &toShort)
        .StaticMethod("toUShort", &toUShort)
        .StaticMethod("toInt", &toInt)
        .StaticMethod("toUInt", &toUInt)
        .StaticMethod("toLong", &toLong)
        .StaticMethod("toULong", &toULong)
        .StaticMethod("ByteToString", &ByteToString)
        .StaticMethod("StringToByte", &StringToByte);
}

std::string ByteArrayHelper::ByteToString(std::string_view bytes) {
    std::string text;
    for (const char byte : bytes) text += fmt::format("{:02X} ", static_cast<unsigned char>(byte));
    return text;
}

std::string ByteArrayHelper::StringToByte(std::string_view text) {
    std::string digits = engine::ReplaceAll(text, " ", "");
    if (digits.size() % 2 != 0) digits.pop_back();
    auto bytes = engine::FromHex(digits);
    if (!bytes) throw engine::Error("the text is not hexadecimal digits and blanks");
    return std::move(*bytes);
}

}  // namespace lumora
