/*
 * Writes bundle archives in memory and checks that they read back, that damage is noticed and that
 * they can be recompressed. Noise and MixedAssets supply the contents, the same on each call, so
 * results can be compared byte for byte. Reading is tried on the archive itself, damage through
 * Bundle::Open and recompression through an operation that the scene waits for.
 */
#include "engine/assets/BundleArchive.h"

#include <gmock/gmock.h>

#include <random>

#include "engine/assets/Bundle.h"
#include "engine/assets/Recompression.h"
#include "engine/assets/Types.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestScene.h"

namespace engine {
namespace {

std::string Noise(std::size_t size, int letters) {
    // Seeding with the size makes the bytes repeatable, since mt19937 has a fixed sequence. Two
    // letters give bytes of 0 and 1 that pack well, while 256 give noise that hardly packs at all.
    std::mt19937 random(size);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random() % letters);
    return bytes;
}

/// Sizes on both sides of the block's edges, compressible and not.
std::vector<CookedAsset> MixedAssets() {
    std::vector<CookedAsset> assets;
    for (const std::size_t size : {MinBlockSize, 0UL, 1UL, MinBlockSize - 1, 3 * MinBlockSize + 5, 100UL}) {
        assets.push_back({fmt::format("dull{}", size), "TextAsset", Noise(size, 2)});
        assets.push_back({fmt::format("wild{}", size), "TextAsset", Noise(size, 256)});
    }
    return assets;
}

TEST(BundleArchive, GivesBackEachAssetInAnyOrder) {
    const std::vector<CookedAsset> assets = MixedAssets();
    for (const Compression compression : {Compression::None, Compression::Lz4, Compression::Lzma}) {
        for (const std::size_t blockSize : {MinBlockSize, 0UL}) {
            const BundleArchive archive(WriteBundleArchive("a.ab", assets, compression, blockSize));
            ASSERT_EQ(archive.Entries().size(), assets.size());
            // Reading from last to first shows that an asset does not depend on those before it
            // having been read. The index is unsigned, so it is tested before it is lowered and
            // the loop ends after 0.
            for (std::size_t index = assets.size(); index-- > 0;) {
                EXPECT_EQ(archive.Entries()[index].name, assets[index].name);
                EXPECT_EQ(archive.Read(index), assets[index].bytes) << assets[index].name;
            }
        }
    }
}

TEST(BundleArchive, ACutOrDamagedFileGivesNothingAndOneErrorLine) {
    RegisterAssetsTypes();
    const TempFolder folder;
    const std::string file =
        WriteBundleArchive("a.ab", {{"note", "TextAsset", Noise(200, 2)}}, Compression::Lz4);

    // One byte too many at the end has to be noticed as well.
    std::vector<std::string> spoilt = {file + "x"};
    for (std::size_t at = 0; at < file.size(); ++at) {
        // Each position gives two spoilt copies: the bytes before it, down to an empty file at 0,
        // and the whole file with one bit flipped there.
        spoilt.push_back(file.substr(0, at));
        spoilt.emplace_back(file)[at] ^= 0x10;
    }
    for (const std::string& bytes : spoilt) {
        // A new capture for each copy, so that exactly one error line is demanded of each and not
        // of the whole run.
        const LogCapture log;
        EXPECT_FALSE(Bundle::Open(folder.Write("a.ab", bytes)));
        EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("a.ab")));
    }
    // The untouched bytes still open under the same name, so the refusals above came from the
    // damage and left nothing open behind them.
    EXPECT_TRUE(Bundle::Open(folder.Write("a.ab", file)));
}

TEST(Recompression, KeepsTheAssetsOrNamesWhatFailed) {
    TestScene scene;
    const TempFolder folder;
    const std::string shipped =
        folder.Write("in.ab", WriteBundleArchive("a.ab", MixedAssets(), Compression::Lzma));
    // The first output needs a folder that does not exist yet. The last asks for a folder where
    // in.ab is already a file, so it cannot be created.
    const struct {
        std::string input, output, result;
    } cases[] = {
        {shipped, "deep/out.ab", "Success"},
        {folder / "missing.ab", "missing.out", "ReadFailed"},
        {folder.Write("junk.ab", "junk"), "junk.out", "NotValidBundle"},
        {shipped, "in.ab/out.ab", "WriteFailed"},
    };
    for (const auto& [input, output, result] : cases) {
        const auto operation =
            Recompression::Start(input, folder / output, Compression::Lz4, 0, LoadPriority::Low);
        ASSERT_TRUE(scene.WaitFor([&] { return operation->IsDone(); }));
        EXPECT_EQ(operation->ResultName(), result);
        // An output exists exactly when the operation succeeded, so a failure must not leave a
        // partial one.
        EXPECT_EQ(folder.Has(output), operation->Succeeded());
    }
    // Equal bytes mean that the assets, their order and the inner name "a.ab" all survived,
    // although the files were called in.ab and out.ab.
    EXPECT_EQ(folder.Read("deep/out.ab"), WriteBundleArchive("a.ab", MixedAssets(), Compression::Lz4));
}

}  // namespace
}  // namespace engine
