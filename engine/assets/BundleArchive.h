#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/BlockCodec.h"

namespace engine {

/// An asset in the form in which a bundle stores it.
struct CookedAsset {
    std::string name;
    std::string type;  ///< The name of the described type whose loader reads `bytes`.
    std::string bytes;
    std::string sourcePath = {};  ///< The file that it was cooked from, for messages. Not stored.
};

/// The bytes of a bundle file. The same arguments always give the same bytes.
/// A `blockSize` of 0 takes the usual one of the compression.
std::string WriteBundleArchive(std::string_view bundleName, const std::vector<CookedAsset>& assets,
                               Compression compression, std::size_t blockSize = 0);

/// A bundle file in memory, still compressed: its table, and the bytes of each asset on demand.
///
/// The assets lie end to end and are cut into blocks that are compressed one by one, so reading an asset
/// decodes only the blocks it touches (docs/game-folder.md has the layout). Any thread may read.
class BundleArchive {
public:
    struct Entry {
        std::string name;
        std::string type;
        std::uint64_t offset = 0;
        std::uint64_t size = 0;
    };

    /// Checks the whole file against its checksums and decodes nothing. Throws when it is cut or damaged.
    explicit BundleArchive(std::string fileBytes);

    const std::string& Name() const { return name; }
    Compression StoredCompression() const { return compression; }
    const std::vector<Entry>& Entries() const { return entries; }

    /// The bytes of `Entries()[index]`. Throws when a block does not decode.
    std::string Read(std::size_t index) const;
    std::vector<CookedAsset> ReadAll() const;

private:
    static constexpr std::size_t NoBlock = std::numeric_limits<std::size_t>::max();

    void ReadTable(std::string_view table, std::string_view data);
    std::size_t DecodedSize(std::size_t block) const;
    void AppendPartOfBlock(std::size_t block, std::size_t from, std::size_t size, std::string& out) const;

    const std::string file;
    std::string name;
    Compression compression = Compression::None;
    std::uint32_t blockSize = 0;
    std::uint64_t totalSize = 0;
    std::vector<Entry> entries;
    std::vector<std::string_view> blocks;

    /// Small neighbours share a block and are mostly read one after the other.
    mutable std::mutex sharedBlockMutex;
    mutable std::size_t sharedBlockIndex = NoBlock;
    mutable std::string sharedBlock;
};

/// Takes a path or a local location. Throws when the file is missing, cut or damaged.
std::shared_ptr<const BundleArchive> ReadBundleArchive(const std::string& location);

}  // namespace engine
