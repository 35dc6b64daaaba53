/*
 * Feeds bytes to nettle's MD5, from one view or a file read in pieces, and gives the digest as hex
 * text.
 */
#include "engine/base/Hashes.h"

#include <nettle/md5.h>

#include "engine/base/Files.h"
#include "engine/base/Text.h"

namespace engine {

Md5::Md5() : context(std::make_unique<md5_ctx>()) {
    md5_init(context.get());
}

// Stands here because `unique_ptr` needs the whole `md5_ctx` to delete it, and the header only
// declares it.
Md5::~Md5() = default;

void Md5::Add(std::string_view bytes) {
    if (!bytes.empty())
        md5_update(context.get(), bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
}

std::string Md5::Hex() const {
    // Finishing resets the context it is given, so a copy is finished and `Add` can go on.
    md5_ctx finished = *context;
    std::string digest(MD5_DIGEST_SIZE, '\0');
    md5_digest(&finished, digest.size(), reinterpret_cast<std::uint8_t*>(digest.data()));
    return ToHex(digest);
}

std::string Md5Hex(std::string_view bytes) {
    Md5 hash;
    hash.Add(bytes);
    return hash.Hex();
}

std::string Md5HexOfFile(const std::filesystem::path& path) {
    Md5 hash;
    ReadFileInPieces(path, [&](std::string_view piece) { hash.Add(piece); });
    return hash.Hex();
}

}  // namespace engine
