/*
 * Measures the update from a web server into the local cache, the planning behind it and the
 * recompression of bundles. The fixture packs and installs a game, then serves its content folder
 * through nginx. A test publishes files as a newer version and lets `Update` drive the updater
 * frame by frame until it reports completion. Speed is judged by ratios, against command line
 * tools, a smaller input or fewer workers, so the limits do not depend on the machine alone.
 */
#include "bench/support/Bench.h"
#include "client/resources/bundles/ResourceRoots.h"
#include "client/resources/update/AssetBundleRecompress.h"
#include "client/resources/update/UpdateManager.h"
#include "engine/assets/BundleArchive.h"
#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Hashes.h"
#include "engine/base/Log.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "tests/support/content/Prose.h"
#include "tests/support/packing/TestGame.h"
#include "tests/support/web/Nginx.h"

namespace lumora {
namespace {

using namespace engine;

/// Frames follow each other unpaced and on the real clock, as with `--no-draw --fps 0`.
void RunFramesUntil(const std::function<bool()>& isDone) {
    // A stalled update fails after two minutes instead of hanging the run.
    const double deadline = Time::RealNow() + 120;
    while (!isDone()) {
        if (Time::RealNow() > deadline) throw Error("the work does not end");
        FrameLoop::RunFrame();
    }
}

class UpdateBench : public testing::Test {
protected:
    UpdateBench() {
        Log::SetFilter(LogType::Error);
        game.Pack();
        game.Install();
    }
    // Runs before the members are destroyed, so the frame loop is shut down while the server and
    // the game folder still exist.
    ~UpdateBench() override { FrameLoop::Shutdown(); }

    /// Serves `count` files of `copies` times `size` bytes as version 2, and returns their names on the
    /// server.
    std::vector<std::string> Publish(int count, std::size_t size, int copies = 1) {
        std::string bytes = Prose(size, 1);
        AssetInfoTable list;
        std::vector<std::string> paths;
        std::vector<std::string> served;
        for (int index = 0; index < count; ++index) {
            const std::string& path = paths.emplace_back(fmt::format("{}.ab", index));
            // Writes the file's own name over the start of the shared text, so "0.ab" and "1.ab"
            // differ in content and in MD5, at no cost of new text for each.
            bytes.replace(0, path.size(), path);
            // The served name contains the MD5, which is known only once the content is written.
            // The file therefore starts under a temporary name and is moved, to "0.ab_" and its
            // hash for example. Writing in copies also keeps a file of 1 GB out of memory.
            FileWriter file(Content("unnamed"));
            for (int copy = 0; copy < copies; ++copy) file.Write(bytes);
            file.Close();
            list[path] = {path, std::to_string(size * copies), Md5HexOfFile(Content("unnamed"))};
            MoveFile(Content("unnamed"), Content(served.emplace_back(path + "_" + list[path].Md5)));
        }
        // The lists come after the files, as they carry the sizes and hashes gathered in the loop.
        WriteFile(Content(AssetInfoFile), WriteAssetList(list));
        WriteFile(Content("version/1-10.json_2.0"), WritePathList(paths));
        WriteFile(Content(VersionInfoFile), WriteVersionInfo({"2.0", "1-10"}));
        return served;
    }

    std::string Content(const std::string& path) const { return game.folder / (game.ContentRoot() + path); }

    /// From an empty cache, which `EmptyCache` makes.
    void Update() {
        bool isComplete = false;
        const auto updater = SceneObject::New("Updater")->AddComponent<UpdateManager>();
        updater->ServerPath = nginx.Url();
        // The callbacks are set before the work starts. The check for updates is chained to the
        // end of reading the local version, and completion ends the frame loop below.
        updater->UpdateComplete = [&] { isComplete = true; };
        updater->GetLocalVersionComplete = [&] { updater->CheckUpdater(); };
        updater->UpdateServerPath();
        updater->PrepareResource();
        RunFramesUntil([&] { return isComplete; });
        EXPECT_EQ(UpdateManager::GetIsNewPackage(), 1);
        // Each run gets a new updater, so no state of the last one carries over.
        updater->Owner().Destroy();
    }

    // The folder is emptied before each of three runs but outside the timing. The best run counts,
    // since disturbances only make a run slower.
    static double BestSecondsFromEmpty(const std::string& folder, const std::function<void()>& work) {
        double best = std::numeric_limits<double>::max();
        for (int run = 0; run < 3; ++run) {
            std::filesystem::remove_all(folder);
            CreateFolder(folder);
            best = std::min(best, bench::Seconds(work));
        }
        return best;
    }

    // Must stay above `nginx`, which is initialised from its folder. Destruction goes the other
    // way, so the server stops before the folder goes.
    TestGame game;
    Nginx nginx{game.folder / "content"};
};

TEST_F(UpdateBench, ManyFilesCostLittleMoreThanCurlAndMd5sum) {
    constexpr int FileCount = 2000;
    std::string curlList;
    for (const std::string& file : Publish(FileCount, 250'000)) {
        curlList +=
            fmt::format("url = {}/{}{}\noutput = fetched/{}\n", nginx.Url(), BundleFolder(), file, file);
    }
    game.folder.Write("curl.txt", curlList);
    // The yardstick does the same work with plain tools: fetch the 2,000 files over three parallel
    // transfers, then hash them all.
    const double tools = BestSecondsFromEmpty(game.folder / "fetched", [&] {
        game.folder.Run(
            "curl --no-progress-meter --fail --fail-early --noproxy '*' -Z --parallel-max 3 -K curl.txt && "
            "md5sum "
            "fetched/*");
    });
    const double updater = BestSecondsFromEmpty(CacheRoot(), [&] { Update(); });
    // Asks for more files than the bundles alone, so an update that left nothing behind cannot
    // pass as fast.
    EXPECT_GT(ListFiles(CacheRoot()).size(), FileCount);
    bench::AtMost("updating 2,000 files (500 MB) from nginx / curl, then md5sum", updater / tools, 1.25);
}

TEST_F(UpdateBench, ALargeFileIsStreamed) {
    Publish(1, 1 << 20, 1024);
    // The file is 1,024 MB, so a limit of 32 rules out holding it, or even a large part of it, in
    // memory.
    bench::AtMost("megabytes of memory added by updating a 1 GB file",
                  bench::PeakMegabytesAdded([&] { Update(); }), 32);
    EXPECT_EQ(std::filesystem::file_size(CacheRoot() + "0.ab"), 1U << 30);
}

// All entries exist locally and the even ones on the server too, where every fourth has another
// hash. Of 8 entries, 0 and 4 are changed and must be downloaded, 2 and 6 are equal, and 1, 3, 5
// and 7 are gone from the server and must be dropped. That makes a quarter and a half, as checked
// below.
double PlanningSeconds(int entries) {
    UpdateLists whole;
    for (int index = 0; index < entries; ++index) {
        const std::string path = fmt::format("world/region{}/chunk{}.ab", index % 100, index);
        whole._localAssetInfoDic[path] = {path, "1000", Md5Hex(path)};
        if (index % 2 == 0)
            whole._serverAssetInfoDic[path] = {path, "1000", Md5Hex(index % 4 ? path : "changed")};
    }
    constexpr int Runs = 7;
    // Each run takes a fresh copy, so what one does to the lists cannot lighten the next, and the
    // copying stays out of the timing. There must be as many copies as runs, since `next` is not
    // checked against the end.
    std::vector<UpdateLists> copies(Runs, whole);
    auto next = copies.begin();
    return bench::BestSeconds(
        [&] {
            UpdateLists& lists = *next++;
            EXPECT_EQ(std::ssize(PlanDownloads(PathsToCheck({}, lists, "1-10", "CN"), lists).files),
                      entries / 4);
            EXPECT_EQ(DeleteLowVersionRes(lists), entries / 2);
        },
        Runs);
}

TEST_F(UpdateBench, PlanningIsLinear) {
    // Ten times the entries may take 15 times as long, which leaves room for slower memory access
    // but not for quadratic work, which would take 100 times.
    bench::AtMost("planning 100,000 entries, half of them dropped / 10,000",
                  PlanningSeconds(100'000) / PlanningSeconds(10'000), 15);
}

TEST_F(UpdateBench, RecompressionUsesItsWorkers) {
    const std::string bundle =
        WriteBundleArchive("a.ab", {{"text", "TextAsset", Prose(4 << 20, 1)}}, Compression::Lzma);
    std::vector<std::string> names;
    for (int index = 0; index < 20; ++index)
        game.folder.Write("in/" + names.emplace_back(fmt::format("{}.ab", index)), bundle);

    const auto secondsWith = [&](int workers) {
        return BestSecondsFromEmpty(game.folder / "out", [&] {
            // The queue is made anew for each run, as it is used up once it is done.
            const auto queue = std::make_shared<AssetBundleRecompress>(workers, 0, false);
            std::ignore =
                queue->StartRecompressAssetBundles(names, game.folder / "in/", game.folder / "out/", 0);
            RunFramesUntil([&] { return queue->isDone(); });
            EXPECT_FALSE(queue->isHaveError);
        });
    };
    // Five workers could at best be five times as fast; three leaves room for the parts that do
    // not run in parallel.
    bench::AtLeast("recompressing with 1 worker / with 5", secondsWith(1) / secondsWith(5), 3);
}

}  // namespace
}  // namespace lumora
