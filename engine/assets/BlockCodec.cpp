/*
 * Compresses and restores single blocks with LZ4 or raw LZMA2, and computes checksums. Stored
 * blocks carry no header of their own: the caller has to keep the compression and the plain size
 * and give both back for decoding. Encoding and decoding share the rule that a block whose stored
 * size equals its plain size was not compressed.
 */
#include "engine/assets/BlockCodec.h"

#include <lz4.h>
#include <lzma.h>

#include <algorithm>
#include <array>

#include "engine/base/Error.h"

namespace engine {
namespace {

// 131072 bytes for LZ4 and 2097152 for LZMA.
constexpr std::size_t Lz4BlockSize = 128 << 10;
constexpr std::size_t LzmaBlockSize = 2 << 20;

const std::uint8_t* Unsigned(const char* bytes) {
    return reinterpret_cast<const std::uint8_t*>(bytes);
}

std::uint8_t* Unsigned(char* bytes) {
    return reinterpret_cast<std::uint8_t*>(bytes);
}

/// A dictionary larger than the block would only cost memory.
lzma_options_lzma LzmaOptions(std::size_t plainSize) {
    lzma_options_lzma options{};
    lzma_lzma_preset(&options, LZMA_PRESET_DEFAULT);
    // A block of 2 MiB gets a dictionary of 2 MiB, and a tiny one the smallest that the library
    // accepts. Raw data does not record this size, so the encoder and the decoder must both derive
    // it from the plain size.
    options.dict_size = std::max<std::uint32_t>(static_cast<std::uint32_t>(plainSize), LZMA_DICT_SIZE_MIN);
    return options;
}

std::array<lzma_filter, 2> LzmaFilters(lzma_options_lzma& options) {
    // The second entry marks the end of the chain. The first points to `options`, which has to
    // outlive the filters.
    return {{{LZMA_FILTER_LZMA2, &options}, {LZMA_VLI_UNKNOWN, nullptr}}};
}

/// The size written, or 0 when `stored` is too small.
std::size_t Compress(Compression compression, std::string_view plain, std::span<char> stored) {
    if (compression == Compression::Lz4) {
        // LZ4 itself returns 0 when the output does not fit.
        return static_cast<std::size_t>(LZ4_compress_default(
            plain.data(), stored.data(), static_cast<int>(plain.size()), static_cast<int>(stored.size())));
    }
    auto options = LzmaOptions(plain.size());
    std::size_t written = 0;
    const lzma_ret result =
        lzma_raw_buffer_encode(LzmaFilters(options).data(), nullptr, Unsigned(plain.data()), plain.size(),
                               Unsigned(stored.data()), &written, stored.size());
    // Running out of room is an error code here, which becomes the same 0 that LZ4 gives.
    return result == LZMA_OK ? written : 0;
}

bool DecodeLz4(std::string_view stored, std::span<char> plain) {
    const int size = static_cast<int>(plain.size());
    // Bad data gives a negative result, and a block that ends early a smaller one; neither equals
    // `size`.
    return LZ4_decompress_safe(stored.data(), plain.data(), static_cast<int>(stored.size()), size) == size;
}

bool DecodeLzma(std::string_view stored, std::span<char> plain) {
    auto options = LzmaOptions(plain.size());
    std::size_t read = 0;
    std::size_t written = 0;
    const lzma_ret result =
        lzma_raw_buffer_decode(LzmaFilters(options).data(), nullptr, Unsigned(stored.data()), &read,
                               stored.size(), Unsigned(plain.data()), &written, plain.size());
    return result == LZMA_OK && written == plain.size();
}

}  // namespace

std::size_t UsualBlockSize(Compression compression) {
    return compression == Compression::Lzma ? LzmaBlockSize : Lz4BlockSize;
}

std::string EncodeBlock(Compression compression, std::string_view plain) {
    // Empty input has to leave here, as the subtraction below would wrap around.
    if (compression == Compression::None || plain.empty()) return std::string(plain);

    // One byte less than the input, so whatever fits is truly smaller: 100 bytes must come down to
    // 99 or fewer. Otherwise `Compress` gives 0, `stored` becomes empty and the plain bytes are
    // returned.
    std::string stored(plain.size() - 1, '\0');
    stored.resize(Compress(compression, plain, stored));
    return stored.empty() ? std::string(plain) : stored;
}

void DecodeBlock(Compression compression, std::string_view stored, std::span<char> plain) {
    // Equal sizes mean plain bytes under any compression. With `None`, any other size falls
    // through to the error.
    if (stored.size() == plain.size()) {
        std::ranges::copy(stored, plain.begin());
        return;
    }
    if (compression == Compression::Lz4 && DecodeLz4(stored, plain)) return;
    if (compression == Compression::Lzma && DecodeLzma(stored, plain)) return;
    throw Error("a block does not decode");
}

std::uint64_t Checksum(std::string_view bytes) {
    return lzma_crc64(Unsigned(bytes.data()), bytes.size(), 0);
}

}  // namespace engine
