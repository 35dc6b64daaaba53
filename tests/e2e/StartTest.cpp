/*
 * Starts the real client as a process and judges it by its output, its exit code and the files it
 * leaves. Apart from the argument checks, the tests go through a Studio: they change its settings,
 * game file or scripts, call Release to pack them, and then run the client with Play or Start. The
 * order matters, because Release writes the settings into the package and starts the publisher
 * with the setup it has at that moment. Play waits for a clean exit, while Start serves the tests
 * that must act on a running client.
 */
#include <csignal>

#include <gmock/gmock.h>

#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "tests/e2e/Studio.h"
#include "tests/support/web/TestServer.h"

namespace e2e {

using namespace engine;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

namespace {

// Keeps the order and the duplicates of the matching lines, which the tests below rely on when
// they count lines or pick one by its index.
std::vector<std::string> LinesWith(const std::string& output, std::string_view part) {
    std::vector<std::string> lines = Split(output, '\n');
    std::erase_if(lines, [&](const std::string& line) { return !Contains(line, part); });
    return lines;
}

}  // namespace

TEST(Start, BadArgumentsAndPackagesEndWithOneLineAndCode2) {
    const TempFolder folder;
    const std::string junk = folder.Write("junk.zip", "no archive");
    const struct {
        std::vector<std::string> options;
        const char* message;
    } cases[] = {{{}, "--package is required"},
                 {{"--package", junk, "--screen", "wide"}, "no size like"},
                 {{"--package", junk, "--platform", "toaster"}, "--platform"},
                 {{"--package", junk, "--step", "nan"}, "--step"},
                 {{"--package", junk}, "cannot read the package"},
                 {{"--package", folder / "missing", "--platform", "ios"}, "cannot read the package"}};
    // The shared options are added behind those of the case, so the message comes from what the
    // case itself leaves out or gets wrong. The last two cases differ in that one package exists
    // but is no archive, and the other is not there.
    for (auto [options, message] : cases) {
        options.insert(options.end(), {"--data", folder / "data", "--no-draw"});
        Program client("lumora", options);
        EXPECT_EQ(client.Wait(), 2);
        // Output of one line with its line break splits into that line and an empty piece, so a
        // second line of output would fail the match.
        EXPECT_THAT(Split(client.Output(), '\n'), testing::ElementsAre(HasSubstr(message), ""));
    }
}

TEST(Start, DrawsOffScreenAtTheGivenSize) {
    Studio studio;
    studio.Release(1);
    const std::string picture = studio.folder / "picture.png";
    EXPECT_THAT(studio.Play({"--headless", "--screen", "320x200"}, "wait 2\nshot " + picture),
                HasSubstr("playing edition 1"));
    const std::string png = ReadFile(picture);
    // The header fields read below end at byte 23, so a shorter file has to stop the test here.
    ASSERT_GT(png.size(), 24u);
    // PNG stores width and height as four bytes each, highest byte first, at offsets 16 and 20.
    // The lower two bytes are enough here: 320 is stored as 0, 0, 1, 64, and 1 * 256 + 64 gives
    // 320.
    const auto edge = [&](size_t at) {
        return (static_cast<uint8_t>(png[at + 2]) << 8) | static_cast<uint8_t>(png[at + 3]);
    };
    EXPECT_EQ(png.substr(1, 3), "PNG");
    EXPECT_EQ(edge(16), 320);
    EXPECT_EQ(edge(20), 200);
}

TEST(Start, TheSettingsShowTheFrameRateAndTheLogConsole) {
    // Both settings are switched together, in a fresh studio for each value, and the script
    // reports whether the two overlay objects exist in the scene.
    for (const char* shown : {"0", "1"}) {
        Studio studio;
        studio.Write("scripts/launch/Main.lua", R"(
            function Main()
                local function isShown(name) return tostring(Engine.SceneObject.Find(name) ~= nil) end
                print("overlays " .. isShown("FpsCounter") .. " " .. isShown("UI_Root/LogConsole"))
                Engine.Application.Quit()
            end)");
        studio.config.Set("showFPS", shown);
        studio.config.Set("showReporter", shown);
        studio.Release(1);
        EXPECT_THAT(studio.Play(), HasSubstr(*shown == '1' ? "overlays true true" : "overlays false false"));
    }
}

TEST(Start, AnEncryptedReplyAndADisguisedPackageWork) {
    Studio studio;
    Json& build = *studio.gameFile.Find("build");
    // The one assignment gives the key to the publisher and to the game file, as both sides have
    // to agree on it. It must come before Release, which starts the publisher with a copy of its
    // setup.
    build.Set("initDataEncryptKey", studio.publisher.initDataEncryptKey = "8letters");
    build.Set("assetNameKey", "k3y");
    build.Set("EncryptOffset", 7);
    build.Set("appSecret", "the-app-secret");
    studio.Release(1);
    // The log still has to show that content arrived, but neither the plain field name from the
    // reply nor the app secret may appear in it.
    EXPECT_THAT(studio.Play(),
                AllOf(HasSubstr("playing edition 1"), HasSubstr("content = "), Not(HasSubstr("loginURL")),
                      Not(HasSubstr("the-app-secret")), Not(HasSubstr("[Error]"))));
}

// Covers an address that refuses the connection (the null reply), a body that is no JSON, a code
// other than 200, a missing field, and a field whose text is cut-off JSON. Each case names the log
// line that tells it from the others.
TEST(Start, EveryBadReplyLeadsToTheFallbackAddress) {
    const struct {
        const char *reply, *line;
    } cases[] = {{nullptr, "postURL error :"},
                 {"<html>", "init jsonInfo is error "},
                 {R"({"code": "201", "data": {"loginURL": "x", "versionCode": "0"}})", "data is null"},
                 {R"({"code": "200", "data": {"loginURL": "x"}})", "\"versionCode\" is no integer"},
                 {R"({"code": "200", "data": {"loginURL": "x", "versionCode": "0", "MultiLangMap": "{"}})",
                  "\"MultiLangMap\""}};
    for (auto [reply, line] : cases) {
        TestServer broken;
        Studio studio;
        // Release fills in just the addresses that are not set. With "init" taken by the broken
        // server, "initIP" becomes the publisher's, and the edition can play only if the client
        // moves on to it.
        studio.config.Set("init", reply ? broken.Serve("/", {.body = reply}) : TestServer::RefusedUrl());
        studio.Release(1);
        EXPECT_THAT(studio.Play({"--step", "0.1"}), AllOf(HasSubstr(line), HasSubstr("playing edition 1")));
    }
}

TEST(Start, AWrongSaltIsRefusedByTheService) {
    Studio studio;
    // The game file keeps the salt from the constructor, so from here on the two sides sign
    // differently.
    studio.publisher.formSigningSalt = "another-salt";
    studio.Release(1);
    // Waits for the refusal in the output instead of calling Play, which would expect the client
    // to end by itself with code 0.
    EXPECT_TRUE(studio.Start()->WaitForOutput("\"code\":\"403\""));
}

TEST(Start, TheWatchdogPostsTwiceMoreToASilentServiceAndThenToTheFallback) {
    TestServer silent;
    Studio studio;
    // The silent server accepts the post but gives no answer, so what moves the client on is its
    // own time limit and not an error.
    const std::string mainAddress = silent.Serve("/", {.manner = TestServer::Manner::Silent});
    studio.config.Set("init", mainAddress);
    studio.Release(1);
    const std::string output = studio.Play({"--fps", "1000"});
    // The colon directly after "postURL" matters: lines such as "postURL error :" do not contain
    // this text and are not counted as posts.
    const std::vector<std::string> posts = LinesWith(output, "postURL:");
    // Guards the access to posts[3]. The first post and two repeats go to the main address, which
    // makes three, and the fourth goes to the fallback.
    ASSERT_GE(posts.size(), 4u);
    EXPECT_EQ(std::ranges::count(posts, "postURL:" + mainAddress), 3);
    EXPECT_EQ(posts[3], "postURL:" + studio.InitUrl());
    EXPECT_THAT(output, HasSubstr("playing edition 1"));
}

TEST(Start, AnOutdatedPackageLosesItsCacheAndStopsAtTheGate) {
    Studio studio;
    // The packed version is 1, so a lowest version of 2 puts it below the gate. In the data,
    // "apk_url_key" holds the name of the entry with the store address, not the address itself.
    studio.publisher.lowestVersion = 2;
    studio.publisher.initData = Json::Object({{"apk_url_key", "store"}, {"store", "/bin/true"}});
    studio.Release(1);
    // Planted before the client's first start, so that its absence afterwards shows that the cache
    // was cleared.
    studio.folder.Write(studio.CacheRoot() + "old.ab", "stale");
    EXPECT_THAT(studio.Play({"--step", "0.1"}, "tap btnCancel"),
                AllOf(HasSubstr("您的版本过低:1"), Not(HasSubstr("playing"))));
    EXPECT_FALSE(studio.folder.Has(studio.CacheRoot() + "old.ab"));

    // The address comes from a server, so it must not be able to name a program.
    EXPECT_THAT(studio.Play({"--step", "0.1"}, "tap btnOK\nwait 2\nquit"),
                HasSubstr("\"/bin/true\" is no address"));
}

TEST(Start, ASettingsFileThatCannotBeAppliedNamesItsKeyAndOffersOnlyToQuit) {
    Studio studio;
    studio.config.Set("showLog", "yes");
    studio.Release(1);
    // Play returns without a failure only if the client ends with code 0, so the tap on btnOK has
    // to quit. The absent "postURL" shows that the start stops before it asks the publisher.
    EXPECT_THAT(studio.Play({}, "tap btnOK"),
                AllOf(HasSubstr("\"showLog\" must be"), Not(HasSubstr("postURL"))));
}

TEST(Start, AQuitAtAnyStageIsOrderly) {
    Studio studio;
    studio.Release(1);
    // Runs with 1, 4, 7 and so on up to 37 frames, so that the quit falls into different stages of
    // the start.
    for (int frames = 1; frames < 40; frames += 3) {
        // Without this, a later run would find what an earlier one had downloaded and would no
        // longer pass through the stages of a first start.
        std::filesystem::remove_all(studio.folder / "data");
        EXPECT_THAT(studio.Play({"--frames", std::to_string(frames)}), Not(HasSubstr("[Exception]")));
    }
    // The beat runs once the loop is ready, and only then does a quit reach the scripts.
    studio.Write("scripts/launch/Main.lua", R"(
        function Main() UpdateBeat:Add(function() if not isUp then isUp = true print("up") end end) end
        function OnApplicationQuit() print("bye") end)");
    // This second release is not installed, so the new script reaches the client as an update.
    studio.Release(2);
    for (const int signal : {SIGINT, SIGTERM}) {
        const auto client = studio.Start();
        // A signal sent before this line appears would come too early for OnApplicationQuit to be
        // called.
        ASSERT_TRUE(client->WaitForOutput("\nup\n"));
        client->Signal(signal);
        // A handled signal gives code 0, whereas a process that the signal ends would not.
        EXPECT_EQ(client->Wait(), 0);
        EXPECT_THAT(client->Output(), HasSubstr("\nbye\n"));
    }
}

// The script counts its rounds in the preferences, which outlast the restart that a switch causes.
// In its fifth frame it asks for the other language and at once for the current one again. The
// first request has to win: the rounds then alternate from CN in round 1 to English in round 10
// and CN in round 11. Had the second won, every round would be in CN.
TEST(Start, TenLanguageSwitchesLeaveNothingBehindAndRelayEachErrorOnce) {
    Studio studio;
    studio.Write("scripts/launch/Main.lua", R"(
        local round = Engine.Preferences.GetInt("round") + 1
        Engine.Preferences.SetInt("round", round)
        function DispatchEvent(id, text)
            print("relayed " .. id .. " " .. text:match("^(%a+)\n.-oops"))
            error("the relay's own failure is not relayed")
        end
        function Main()
            local profiler = Engine.SceneObject.New("Profiler"):AddComponent(ProfilerAgent)
            AssetBundleManager.LoadAsset("notes.ab", "Note", Engine.TextAsset)
            local frames = 0
            UpdateBeat:Add(function()
                frames = frames + 1
                if frames == 1 then EventManagerAgent.dispatchEvent(-10) end
                if frames == 2 then error("oops") end
                if frames ~= 5 then return end
                print("round in " .. Lang.CurrentLang .. " holds " .. profiler:GetProfiler("Scene Object Count"))
                if round == 11 then return Engine.Application.Quit() end
                local this = Lang.CurrentLang
                Lang.SwitchLanguage(this == "CN" and "English" or "CN")
                Lang.SwitchLanguage(this)
            end)
        end)");
    studio.Release(1);
    const std::string output = studio.Play({"--step", "0.1"});
    const std::vector<std::string> rounds = LinesWith(output, "round in ");
    ASSERT_EQ(rounds.size(), 11u);
    EXPECT_THAT(rounds[9], testing::MatchesRegex("round in English holds [0-9]+"));
    // Rounds 3 and 11 are both in CN, so equal lines mean that the number of scene objects has not
    // grown over the eight switches between them.
    EXPECT_EQ(rounds[10], rounds[2]);
    // One line for each of the 11 rounds, although the relay raises an error of its own each time
    // it has printed.
    EXPECT_EQ(LinesWith(output, "relayed -2"), std::vector<std::string>(11, "relayed -2 Exception"));
    // Eleven rounds have ten switches between them, and each switch logs the unloading of the
    // bundles once.
    EXPECT_EQ(LinesWith(output, "所有AB包已成功卸载").size(), 10u);
}

// The first round sets the time scale to 0 just before the switch, and OnApplicationQuit would set
// it to 0 again. The second round must still begin at scale 1.
TEST(Start, ALanguageSwitchInAPausedGameRestartsItRunning) {
    Studio studio;
    studio.Write("scripts/launch/Main.lua", R"(
        local round = Engine.Preferences.GetInt("round") + 1
        Engine.Preferences.SetInt("round", round)
        function OnApplicationQuit() Engine.Time.scale = 0 end
        function Main()
            local frames = 0
            UpdateBeat:Add(function()
                frames = frames + 1
                if frames ~= 3 then return end
                print("round " .. round .. " at time scale " .. Engine.Time.scale)
                if round == 2 then return Engine.Application.Quit() end
                Engine.Time.scale = 0
                Lang.SwitchLanguage("English")
            end)
        end)");
    studio.Release(1);
    // The frame limit ends the client even if the second round never gets to its third frame, so a
    // failure shows as a missing line and not as a hang.
    const std::string output = studio.Play({"--frames", "3000"});
    EXPECT_THAT(LinesWith(output, "round "),
                testing::ElementsAre("round 1 at time scale 1", "round 2 at time scale 1"));
}

}  // namespace e2e
