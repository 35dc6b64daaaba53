/*
 * Checks how an installed game gets newer content: what is downloaded, when the player is asked
 * first, and what a failure, a quit or a kill leaves behind. The tests publish editions with
 * Release, run the client, and compare its output, the requested files and the cache. Several hook
 * into the publisher's onRequest to act at an exact request. That hook runs on the server's
 * thread, so what it shares with the test is atomic or locked and is declared before the studio.
 */
#include <csignal>
#include <mutex>

#include <gmock/gmock.h>

#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "tests/e2e/Studio.h"
#include "tests/support/web/Nginx.h"

namespace e2e {

using namespace engine;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

// The same seed gives the same bytes, so a test can compute the expected content again instead of
// keeping it.
std::string Noise(size_t size, uint32_t seed) {
    Random random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random.Next());
    return bytes;
}

class OnEachPlatform : public testing::TestWithParam<const char*> {};

}  // namespace

TEST_P(OnEachPlatform, OnlyWhatIsMissingOrChangedIsDownloaded) {
    Studio studio;
    studio.platform = GetParam();
    studio.Release(1);
    EXPECT_THAT(studio.Play(), AllOf(HasSubstr("playing edition 1 in CN"), Not(HasSubstr("[Exception]"))));
    // The script bundle already comes with the package, so a first start has to fetch just the
    // other one. TakeDownloads also empties the list for the next check.
    EXPECT_THAT(studio.TakeDownloads(),
                AllOf(Contains("notes.ab"), Not(Contains("luascript/game.assetbundle"))));

    EXPECT_THAT(studio.Play(), HasSubstr("playing edition 1"));
    EXPECT_THAT(studio.TakeDownloads(), testing::IsEmpty());

    studio.Release(2);
    EXPECT_THAT(studio.Play(), HasSubstr("playing edition 2"));
    std::vector<std::string> bundles = studio.TakeDownloads();
    // The files under "version/" are not bundles, so they are left out before the exact
    // comparison.
    std::erase_if(bundles, [](const std::string& path) { return path.starts_with("version/"); });
    EXPECT_THAT(bundles, testing::ElementsAre("luascript/game.assetbundle"));
}

INSTANTIATE_TEST_SUITE_P(Update, OnEachPlatform, testing::Values("android", "ios", "windows"));

TEST(Update, ComesFromAnyWebServerAndThroughTheVendorsService) {
    for (const char* throughVendor : {"0", "1"}) {
        Studio studio;
        // nginx is pointed at this folder before the first Release has packed anything into it.
        CreateFolder(studio.folder / "content");
        const Nginx nginx(studio.folder / "content");
        // Set before Release, because the publisher copies its setup when it starts.
        studio.publisher.initData =
            Json::Object({{"inNet", nginx.Url()}, {"openHMNetworkKit", throughVendor}});
        studio.Release(1);
        EXPECT_THAT(studio.Play(), HasSubstr("playing edition 1"));
        EXPECT_THAT(studio.FetchedFiles(nginx.Requests()), Contains("notes.ab"));

        // nginx keeps its full list of requests, unlike TakeDownloads, so the position marks where
        // the second run's requests begin.
        const std::ptrdiff_t earlier = std::ssize(nginx.Requests());
        studio.Release(2);
        EXPECT_THAT(studio.Play(), HasSubstr("playing edition 2"));
        const std::vector<std::string> requests = nginx.Requests();
        std::vector<std::string> bundles = studio.FetchedFiles({requests.begin() + earlier, requests.end()});
        std::erase_if(bundles, [](const std::string& path) { return path.starts_with("version/"); });
        EXPECT_THAT(bundles, testing::ElementsAre("luascript/game.assetbundle"));
        // Shows that no bundle came from the publisher's own server in either run.
        EXPECT_THAT(studio.TakeDownloads(), testing::IsEmpty());
    }
}

TEST(Update, AsksBeforeFetchingTheDevicesLanguage) {
    // Either answer leads into the game: consent gives the device's language, refusal stays with
    // CN.
    for (auto [button, language] : {std::pair("btnOK", "English"), std::pair("btnCancel", "CN")}) {
        Studio studio;
        studio.Release(1);
        EXPECT_THAT(studio.Play({"--system-language", "English"}, fmt::format("tap {}", button)),
                    HasSubstr(fmt::format("playing edition 1 in {}", language)));
    }
}

TEST(Update, AsksOnMobileData) {
    Studio studio;
    studio.publisher.initData = Json::Object({{"isShowMobileNetworkTip", "1"}});
    studio.Release(1);
    // Only the first edition is installed, so this one gives the client something to download.
    studio.Release(2);
    // Refusing does not start the game, so the script waits 50 and then quits by itself.
    EXPECT_THAT(studio.Play({"--network", "mobile"}, "tap btnCancel\nwait 50\nquit"),
                Not(HasSubstr("playing")));
    EXPECT_THAT(studio.TakeDownloads(), Not(Contains("notes.ab")));
    EXPECT_THAT(studio.Play({"--network", "mobile"}, "tap btnOK"), HasSubstr("playing edition 2"));
}

TEST(Update, AsksWhetherToGoOnAfterSixFailedFetches) {
    // What the publisher's thread touches outlives the studio, which joins that thread.
    std::string versionFile;
    std::atomic<int> fetches = 0;
    Studio studio;
    versionFile = studio.folder / (studio.ContentRoot() + "version/VersionInfo.json");
    studio.publisher.onRequest = [&](const std::string& path) {
        // The first run uses up fetches 1 to 6 and the second fails with 7 to 12. Fetch 13 is the
        // first after the tap on btnOK, and the file comes back with it.
        if (path.ends_with("VersionInfo.json") && ++fetches == 13)
            MoveFile(versionFile + ".away", versionFile);
    };
    studio.Release(1);
    // Comes after Release, since packing is what writes the file.
    MoveFile(versionFile, versionFile + ".away");
    EXPECT_THAT(studio.Play({"--step", "0.5"}, "tap btnCancel"), Not(HasSubstr("playing")));
    EXPECT_EQ(fetches, 6);
    EXPECT_THAT(studio.Play({"--step", "0.5"}, "tap btnOK"), HasSubstr("playing edition 1"));
}

TEST(Update, AQuitWhileAFileIsOnItsWayIsOrderly) {
    std::atomic<bool> isHeld = false;
    std::atomic<bool> isReleased = false;
    Studio studio;
    studio.publisher.onRequest = [&](const std::string& path) {
        // The qualification is needed because the using declaration for testing::Contains hides
        // engine's function of that name.
        if (!engine::Contains(path, "notes.ab_")) return;
        isHeld = true;
        Eventually([&] { return isReleased.load(); });
    };
    studio.Release(1);
    const auto client = studio.Start();
    ASSERT_TRUE(Eventually([&] { return isHeld.load(); }));
    client->Signal(SIGTERM);
    // The reply is still held back here, so the client has to end without waiting for it. Letting
    // go of the request before this line would leave nothing on its way.
    EXPECT_EQ(client->Wait(), 0);
    isReleased = true;
    EXPECT_THAT(client->Output(), Not(HasSubstr("playing")));
}

// Installs edition 1, publishes edition 2, and kills the client at its first request, then its
// second, and so on up to the twentieth. After each kill a cached file may be old or new but not a
// mixture, and one more start must complete the update.
TEST(Update, AKillAtAnyPointLeavesNoPartialFileAndTheNextStartFinishes) {
    constexpr int Files = 16;
    constexpr int Kills = 20;
    std::atomic<int> requestsUntilKill = -1;
    // Held while the publisher's thread kills, so that the client is not freed under it.
    std::mutex victimLock;
    Program* victim = nullptr;
    Studio studio;
    studio.publisher.onRequest = [&](const std::string&) {
        // Counts down to the fatal request: with 2, the requests see 2, 1 and 0, and the third one
        // kills. From -1 the count only moves further from 0, so no kill happens.
        if (requestsUntilKill-- != 0) return;
        // The client may send its request before the test has stored the pointer to it, so the
        // hook waits until there is a victim.
        Eventually([&] {
            const std::lock_guard lock(victimLock);
            if (victim) victim->Signal(SIGKILL);
            return victim != nullptr;
        });
    };
    const auto name = [](int file) { return fmt::format("bulk/{}.bin", file); };
    // Edition 1 uses the seeds 100 to 115 and edition 2 uses 200 to 215, so no two files share a
    // seed.
    const auto bytes = [](int file, int edition) { return Noise(200'000, 100 * edition + file); };
    for (const int edition : {1, 2}) {
        for (int file = 0; file < Files; ++file) studio.Write("bundles/" + name(file), bytes(file, edition));
        studio.Release(edition);
        // Edition 2 is published but not played, which leaves the whole update still to be done.
        if (edition == 1) studio.Play();
    }
    studio.folder.Run("cp -r data installed");

    const std::string cache = studio.folder / studio.CacheRoot();
    int killed = 0;
    for (int point = 0; point < Kills; ++point) {
        // Each point starts from the same copy of the finished edition 1, not from what the
        // previous kill left.
        studio.folder.Run("rm -r data && cp -r installed data");
        requestsUntilKill = point;
        const auto client = studio.Start();
        {
            const std::lock_guard lock(victimLock);
            victim = client.get();
        }
        // A process ended by a signal reports 128 plus its number, so 137 here. A client that
        // finished first would not be counted.
        killed += client->Wait() == 128 + SIGKILL;
        // Disarms the hook before the start further down, which has to run to its end.
        requestsUntilKill = -1;
        {
            // Has to happen before `client` is destroyed at the end of this pass.
            const std::lock_guard lock(victimLock);
            victim = nullptr;
        }

        for (const std::string& path : ListFiles(cache)) {
            EXPECT_TRUE(!path.ends_with(".json") || Json::TryParse(ReadFile(cache + path))) << path;
        }
        for (int file = 0; file < Files; ++file) {
            const std::string found = ReadFile(cache + name(file));
            EXPECT_TRUE(found == bytes(file, 1) || found == bytes(file, 2)) << name(file) << " at " << point;
        }
        EXPECT_THAT(studio.Play(), HasSubstr("playing edition 2"));
        for (int file = 0; file < Files; ++file)
            EXPECT_TRUE(ReadFile(cache + name(file)) == bytes(file, 2)) << point;
    }
    // Fails if an update made fewer than 20 requests, because the later points would then have
    // tested no kill.
    EXPECT_EQ(killed, Kills);
}

}  // namespace e2e
