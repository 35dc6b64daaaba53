/*
 * Converts between bytes and Base64 text with Nettle, in one pass over the whole input.
 */
#include "engine/base/Base64.h"

#include <nettle/base64.h>

#include "engine/base/Error.h"

namespace engine {

std::string ToBase64(std::string_view bytes) {
    if (bytes.empty()) return {};
    std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(text.data(), bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
    return text;
}

std::string FromBase64(std::string_view text) {
    base64_decode_ctx context;
    base64_decode_init(&context);
    // An upper bound at first; decoding replaces it with the count of bytes written. The four
    // characters "TWE=" reserve 3 bytes but yield 2, so the string is cut afterwards.
    std::size_t size = BASE64_DECODE_LENGTH(text.size());
    std::string bytes(size, '\0');
    auto* output = reinterpret_cast<std::uint8_t*>(bytes.data());
    if (!base64_decode_update(&context, &size, output, text.size(), text.data()) ||
        !base64_decode_final(&context)) {
        throw Error("the text is not valid Base64");
    }
    bytes.resize(size);
    return bytes;
}

}  // namespace engine
