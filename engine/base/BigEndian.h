#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Error.h"

namespace engine {

/// The integer's bytes, the most significant first.
template <std::integral T>
std::string ToBigEndian(T value) {
    std::string bytes(sizeof(T), '\0');
    auto bits = static_cast<std::uint64_t>(value);
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte, bits >>= 8)
        *byte = static_cast<char>(bits);
    return bytes;
}

/// `count` bytes from `index` on. Throws when they are not all there.
inline std::string_view BytesAt(std::string_view bytes, std::size_t index, std::size_t count) {
    if (index > bytes.size() || count > bytes.size() - index) {
        throw Error("cannot read {} bytes at {} of {} bytes", count, index, bytes.size());
    }
    return bytes.substr(index, count);
}

/// The integer that starts at `index`. Throws when its bytes are not all there.
template <std::integral T>
T FromBigEndian(std::string_view bytes, std::size_t index = 0) {
    std::uint64_t bits = 0;
    for (const char byte : BytesAt(bytes, index, sizeof(T)))
        bits = bits << 8 | static_cast<unsigned char>(byte);
    return static_cast<T>(bits);
}

}  // namespace engine
