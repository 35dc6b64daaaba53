/*
 * Packs assets into one byte string and gives them back one at a time. The writer lays out a
 * signature, a table section and a data section, and the constructor takes them apart in the same
 * order. ReadTable then fills the entries and one view for each stored block, and Read maps an
 * asset's range onto those blocks. Writer and reader have to change together, as the layout
 * carries no field for its version. The block views point into `file`, so they are good for as
 * long as the archive lives.
 */
#include "engine/assets/BundleArchive.h"

#include <algorithm>
#include <utility>

#include "engine/base/Error.h"
#include "engine/device/Locations.h"

namespace engine {
namespace {

constexpr std::string_view Signature = "LumoraB1";

/// Room is made for at most this much ahead of decoding, so memory follows what really decodes.
constexpr std::uint64_t MaxReserve = 64 << 20;

template <class Number>
void Put(std::string& out, Number value) {
    // The lowest byte goes first whatever the machine's own order: 0x0102 in two bytes is stored
    // as 02 01.
    for (std::size_t byte = 0; byte < sizeof(Number); ++byte) out += static_cast<char>(value >> (8 * byte));
}

void PutText(std::string& out, std::string_view text) {
    Put(out, static_cast<std::uint32_t>(text.size()));
    out += text;
}

/// A section of the file is its size, its checksum and its bytes.
void PutSection(std::string& out, std::string_view bytes) {
    Put<std::uint64_t>(out, bytes.size());
    Put(out, Checksum(bytes));
    out += bytes;
}

/// Takes little-endian numbers and runs of bytes from the front, and throws rather than pass the end.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest(bytes) {}

    bool AtEnd() const { return rest.empty(); }

    std::string_view Bytes(std::uint64_t size) {
        // The size comes from the file and may be anything, and substr alone would quietly return
        // a shorter run.
        if (size > rest.size()) throw Error("it is cut short");
        const std::string_view taken = rest.substr(0, size);
        rest.remove_prefix(size);
        return taken;
    }

    template <class Number>
    Number Take() {
        std::uint64_t value = 0;
        const std::string_view bytes = Bytes(sizeof(Number));
        for (std::size_t byte = 0; byte < bytes.size(); ++byte) {
            // Without the cast to unsigned char, a byte like 0xFF could be sign-extended and set
            // all the higher bits too.
            value |= std::uint64_t{static_cast<unsigned char>(bytes[byte])} << (8 * byte);
        }
        return static_cast<Number>(value);
    }

    std::string_view Text() { return Bytes(Take<std::uint32_t>()); }

    std::string_view Section(std::string_view what) {
        const auto size = Take<std::uint64_t>();
        const auto checksum = Take<std::uint64_t>();
        const std::string_view bytes = Bytes(size);
        if (Checksum(bytes) != checksum) throw Error("its {} does not match the checksum", what);
        return bytes;
    }

private:
    std::string_view rest;
};

}  // namespace

std::string WriteBundleArchive(std::string_view bundleName, const std::vector<CookedAsset>& assets,
                               Compression compression, std::size_t blockSize) {
    // A size outside the limits is clamped here because ReadTable refuses a file that has one.
    blockSize =
        blockSize == 0 ? UsualBlockSize(compression) : std::clamp(blockSize, MinBlockSize, MaxBlockSize);

    std::string table;
    PutText(table, bundleName);
    Put(table, static_cast<std::uint8_t>(compression));
    Put(table, static_cast<std::uint32_t>(blockSize));
    Put(table, static_cast<std::uint32_t>(assets.size()));

    std::string plain;
    for (const CookedAsset& asset : assets) {
        PutText(table, asset.name);
        PutText(table, asset.type);
        Put<std::uint64_t>(table, asset.bytes.size());
        // Assets are joined without padding, so no offset is stored. ReadTable gets them by adding
        // sizes: 5 and 7 bytes give offsets 0 and 5.
        plain += asset.bytes;
    }

    std::string data;
    // Blocks are cut without regard to where assets end, and the last may be shorter. Their sizes
    // follow the entries in the table, with no count, and no assets' bytes means no blocks.
    for (std::size_t offset = 0; offset < plain.size(); offset += blockSize) {
        const std::string stored =
            EncodeBlock(compression, std::string_view(plain).substr(offset, blockSize));
        Put(table, static_cast<std::uint32_t>(stored.size()));
        data += stored;
    }

    std::string file(Signature);
    PutSection(file, table);
    PutSection(file, data);
    return file;
}

BundleArchive::BundleArchive(std::string fileBytes) : file(std::move(fileBytes)) {
    // The reader runs over the member and not the parameter, which has been moved from, as the
    // block views outlive this constructor.
    Reader reader(file);
    if (reader.Bytes(Signature.size()) != Signature) throw Error("it is not a bundle file");
    const std::string_view table = reader.Section("table");
    const std::string_view data = reader.Section("data");
    if (!reader.AtEnd()) throw Error("it has bytes after its end");
    ReadTable(table, data);
}

void BundleArchive::ReadTable(std::string_view table, std::string_view data) {
    Reader reader(table);
    name = reader.Text();
    compression = static_cast<Compression>(reader.Take<std::uint8_t>());
    blockSize = reader.Take<std::uint32_t>();
    // This takes Lz4 as the highest enumerator, so the bound must move when one is added after it.
    if (compression > Compression::Lz4) throw Error("its compression is unknown");
    // The block loop below steps by this number and Read divides by it, so it is checked before
    // either.
    if (blockSize < MinBlockSize || blockSize > MaxBlockSize) throw Error("its block size is out of range");

    for (auto count = reader.Take<std::uint32_t>(); count > 0; --count) {
        Entry& entry = entries.emplace_back();
        entry.name = reader.Text();
        entry.type = reader.Text();
        entry.offset = totalSize;
        entry.size = reader.Take<std::uint64_t>();
        totalSize += entry.size;
        // An unsigned sum is less than its addend just when it has wrapped round.
        if (totalSize < entry.size) throw Error("its assets are impossibly large");
    }

    Reader stored(data);
    // The number of blocks follows from the total: 10 bytes in blocks of 4 start at 0, 4 and 8.
    // Each turn takes a size from the table and that many bytes from the data.
    for (std::uint64_t offset = 0; offset < totalSize; offset += blockSize) {
        blocks.push_back(stored.Bytes(reader.Take<std::uint32_t>()));
        if (blocks.back().size() > blockSize) throw Error("a block is larger than the block size");
    }
    if (!reader.AtEnd() || !stored.AtEnd()) throw Error("its table does not describe its data");
}

std::size_t BundleArchive::DecodedSize(std::size_t block) const {
    // The last block holds what is left: of 10 bytes in blocks of 4, block 2 has 2. A block past
    // the end would make the subtraction wrap.
    return std::min<std::uint64_t>(blockSize, totalSize - block * blockSize);
}

std::string BundleArchive::Read(std::size_t index) const {
    const Entry& entry = entries.at(index);
    std::string bytes;
    bytes.reserve(std::min(entry.size, MaxReserve));
    while (bytes.size() < entry.size) {
        // With blocks of 4, a total of 10 and an asset of 6 bytes at offset 3, the turns take 1
        // byte from block 0, all 4 of block 1, and 1 of the 2 in block 2.
        const std::uint64_t position = entry.offset + bytes.size();
        const std::size_t block = position / blockSize;
        const std::size_t from = position % blockSize;
        const std::size_t size =
            std::min<std::uint64_t>(DecodedSize(block) - from, entry.size - bytes.size());
        // A piece as long as its block must start at 0, so it is decoded straight into the result,
        // without the lock or a second copy.
        if (size < DecodedSize(block)) {
            AppendPartOfBlock(block, from, size, bytes);
        } else {
            bytes.resize(bytes.size() + size);
            DecodeBlock(compression, blocks[block], std::span(bytes).last(size));
        }
    }
    return bytes;
}

void BundleArchive::AppendPartOfBlock(std::size_t block, std::size_t from, std::size_t size,
                                      std::string& out) const {
    // Held while decoding too, since the buffer and its index must change as one for other reading
    // threads.
    const std::scoped_lock lock(sharedBlockMutex);
    if (sharedBlockIndex != block) {
        sharedBlockIndex = NoBlock;  // Should decoding throw, the buffer holds no block.
        sharedBlock.resize(DecodedSize(block));
        DecodeBlock(compression, blocks[block], sharedBlock);
        sharedBlockIndex = block;
    }
    out.append(sharedBlock, from, size);
}

std::vector<CookedAsset> BundleArchive::ReadAll() const {
    std::vector<CookedAsset> assets;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        assets.push_back({entries[index].name, entries[index].type, Read(index)});
    }
    return assets;
}

std::shared_ptr<const BundleArchive> ReadBundleArchive(const std::string& location) {
    return std::make_shared<BundleArchive>(ReadLocation(location));
}

}  // namespace engine
