#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/BigEndian.h"
#include "engine/reflect/Object.h"

namespace lumora {

/// Big-endian numbers in byte arrays. Reaching past the end of an array is an Error.
struct ByteArrayHelper {
    static void Describe(engine::TypeBuilder<ByteArrayHelper>& type);

    /// Puts the value at the start of the array.
    template <std::integral T>
    static void write(std::string& bytes, T value) {
        if (bytes.size() < sizeof(T))
            throw engine::Error("{} bytes do not fit into {}", sizeof(T), bytes.size());
        bytes.replace(0, sizeof(T), engine::ToBigEndian(value));
    }

    static bool toBool(std::string_view bytes, std::uint32_t index) { return To<bool>(bytes, index); }
    static std::uint8_t toByte(std::string_view bytes, std::uint32_t index) {
        return To<std::uint8_t>(bytes, index);
    }
    static std::int8_t toSByte(std::string_view bytes, std::uint32_t index) {
        return To<std::int8_t>(bytes, index);
    }
    static std::int16_t toShort(std::string_view bytes, std::uint32_t index) {
        return To<std::int16_t>(bytes, index);
    }
    static std::uint16_t toUShort(std::string_view bytes, std::uint32_t index) {
        return To<std::uint16_t>(bytes, index);
    }
    static std::int32_t toInt(std::string_view bytes, std::uint32_t index) {
        return To<std::int32_t>(bytes, index);
    }
    static std::uint32_t toUInt(std::string_view bytes, std::uint32_t index) {
        return To<std::uint32_t>(bytes, index);
    }
    static std::int64_t toLong(std::string_view bytes, std::uint32_t index) {
        return To<std::int64_t>(bytes, index);
    }
    static std::uint64_t toULong(std::string_view bytes, std::uint32_t index) {
        return To<std::uint64_t>(bytes, index);
    }

    /// Two upper-case hexadecimal digits and a blank for each byte.
    static std::string ByteToString(std::string_view bytes);

    /// The reverse, in either case. Blanks and an odd last digit are ignored.
    static std::string StringToByte(std::string_view text);

private:
    template <class T>
    static T To(std::string_view bytes, std::uint32_t index) {
        return engine::FromBigEndian<T>(bytes, index);
    }
};

}  // namespace lumora
