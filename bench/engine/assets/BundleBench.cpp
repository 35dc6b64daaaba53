/*
 * Times bundle loading as ratios, so that the speed of the machine largely cancels out: LZ4
 * against a bare liblz4 loop, and LZMA against the same assets recompressed. The fixture cooks one
 * set of assets and each test writes it to archives in a temporary folder. Each timed run of a
 * bundle opens the file and closes it again, so that no run finds assets left by the one before.
 */
#include <lz4.h>
#include <malloc.h>

#include "bench/support/Bench.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Types.h"
#include "engine/base/Files.h"
#include "tests/support/TempFolder.h"
#include "tests/support/content/Prose.h"

namespace engine {
namespace {

constexpr int AssetCount = 100;
constexpr int AssetSize = 300'000;

class BundleBench : public testing::Test {
protected:
    BundleBench() {
        // Otherwise the side whose memory happens to go back to the system between runs pays for page faults.
        mallopt(M_MMAP_MAX, 0);
        mallopt(M_TRIM_THRESHOLD, -1);
        RegisterAssetsTypes();
        for (int index = 0; index < AssetCount; ++index) {
            assets.push_back({std::to_string(index), "TextAsset", Prose(AssetSize, index)});
        }
    }

    std::string Write(Compression compression) const {
        // The number of the compression names the file, so one test can keep an LZMA and an LZ4
        // archive side by side.
        return folder.Write(fmt::format("{}.ab", static_cast<int>(compression)),
                            WriteBundleArchive("bench.ab", assets, compression));
    }

    static void Close(const Ref<Bundle>& bundle) {
        // This is part of the timed work: what Unload destroys is freed before the next run
        // begins.
        bundle->Unload(true);
        Object::FreeDestroyed();
    }

    static void LoadEverything(const std::string& file) {
        const Ref<Bundle> bundle = Bundle::Open(file);
        EXPECT_EQ(bundle->LoadAll(TypeOf<TextAsset>()).size(), AssetCount);
        Close(bundle);
    }

    TempFolder folder;
    std::vector<CookedAsset> assets;
};

TEST_F(BundleBench, Lz4CostsLittleMoreThanTheLibrary) {
    std::string stored;
    std::vector<int> storedSizes;
    for (const CookedAsset& asset : assets) {
        const std::string block = EncodeBlock(Compression::Lz4, asset.bytes);
        stored += block;
        storedSizes.push_back(static_cast<int>(block.size()));
    }
    const std::string bareFile = folder.Write("bare", stored);
    const double bare = bench::BestSeconds([&] {
        // The read is timed because loading the bundle has to read its file too. The decoded
        // strings stay alive until the run ends, as the loaded assets do until Close.
        const std::string bytes = ReadFile(bareFile);
        std::vector<std::string> decoded;
        const char* next = bytes.data();
        for (const int size : storedSizes) {
            EXPECT_EQ(
                LZ4_decompress_safe(next, decoded.emplace_back(AssetSize, '\0').data(), size, AssetSize),
                AssetSize);
            // The blocks lie back to back, so only the stored sizes tell where the next one
            // begins.
            next += size;
        }
    });
    const std::string file = Write(Compression::Lz4);
    bench::AtMost("loading every asset of an LZ4 bundle / reading and decoding with liblz4",
                  bench::BestSeconds([&] { LoadEverything(file); }) / bare, 1.3);
}

TEST_F(BundleBench, LzmaIsDecodedOnlyOnDemandAndLoadsFasterOnceRecompressed) {
    const std::string shipped = Write(Compression::Lzma);
    const std::string recompressed = Write(Compression::Lz4);
    const double slow = bench::BestSeconds([&] { LoadEverything(shipped); });
    // If opening decoded the assets, this ratio would be near 1, far above a twentieth.
    bench::AtMost("opening an LZMA bundle / loading all of it",
                  bench::BestSeconds([&] { Close(Bundle::Open(shipped)); }) / slow, 0.05);
    bench::AtLeast("loading an LZMA bundle / loading it recompressed",
                   slow / bench::BestSeconds([&] { LoadEverything(recompressed); }), 3);
}

}  // namespace
}  // namespace engine
