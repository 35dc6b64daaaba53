#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

/// The numbers are stored in bundle files.
enum class Compression : std::uint8_t {
    None = 0,
    Lzma = 1,  ///< Small: for shipping and downloading.
    Lz4 = 2,   ///< Fast to load.
};

constexpr std::size_t MinBlockSize = 4 << 10;
constexpr std::size_t MaxBlockSize = 16 << 20;

std::size_t UsualBlockSize(Compression compression);

/// A block that would not shrink comes back as it is, which `DecodeBlock` tells by the size.
std::string EncodeBlock(Compression compression, std::string_view plain);

/// Fills `plain` exactly, or throws.
void DecodeBlock(Compression compression, std::string_view stored, std::span<char> plain);

/// CRC-64 with the ECMA-182 polynomial.
std::uint64_t Checksum(std::string_view bytes);

}  // namespace engine
