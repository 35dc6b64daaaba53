/*
 * Checks that the client ends within a second, and with exit code 0, while it waits for a name
 * that is never resolved. SilentNameServer prepares the environment that the started programs
 * inherit. Each case then writes a Main.lua, releases it, starts the client and waits for a
 * certain output before the clock runs. The first test quits from the script, the second by
 * SIGTERM.
 */
#include <csignal>
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/base/Files.h"
#include "tests/e2e/Studio.h"
#include "tests/support/names/SilentNames.h"

namespace e2e {

using namespace engine;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

/// The programs that the test starts meet a name server that never answers. Nor does the thread sanitizer
/// sleep its second before they end, which would count as theirs. Make it before any thread runs: the
/// environment is not for changing while another thread may read it.
class SilentNameServer {
public:
    SilentNameServer() {
        // The library goes first in the list, and whatever was preloaded before is kept behind it.
        setenv("LD_PRELOAD", (SilentNamesLibrary() + (preloaded.empty() ? "" : ":" + preloaded)).c_str(), 1);
        setenv("TSAN_OPTIONS", (sanitizerOptions + ":atexit_sleep_ms=0").c_str(), 1);
    }
    SilentNameServer(const SilentNameServer&) = delete;
    ~SilentNameServer() {
        Restore("LD_PRELOAD", preloaded);
        Restore("TSAN_OPTIONS", sanitizerOptions);
    }

private:
    static std::string Read(const char* name) {
        const char* value = std::getenv(name);
        return value ? value : "";
    }

    static void Restore(const char* name, const std::string& value) {
        // Read gives "" for a variable that is not set, so an empty value is restored by removing
        // the variable.
        if (value.empty())
            unsetenv(name);
        else
            setenv(name, value.c_str(), 1);
    }

    // Members are initialized before the constructor's body runs, so these two hold the values
    // from before its setenv calls.
    const std::string preloaded = Read("LD_PRELOAD");
    const std::string sanitizerOptions = Read("TSAN_OPTIONS");
};

/// From now to the end of the program, which must end well.
Clock::duration TimeToEnd(Program& client) {
    const Clock::time_point asked = Clock::now();
    // A client that SIGTERM simply kills would give 128 + 15 = 143, so 0 demands that it handles
    // the signal and ends by itself.
    EXPECT_EQ(client.Wait(), 0);
    return Clock::now() - asked;
}

}  // namespace

TEST(Quit, EndsTheProgramWithinASecondWhateverALookUpIsDoing) {
    // The scripts keep their object in the global held, so that it is not garbage collected while
    // the frames run.
    const struct {
        const char* what;
        const char* start;
    } cases[] = {
        {"a web request", "held = Engine.WebRequest.Get(silent):Send()"},
        {"a bundle download", "held = AssetBundleDownloader.New(silent, path); held:StartDownload()"},
        {"a threaded download", "HttpUtil.ThreadDownloadFile(path, silent, nil, function() end)"},
        {"a ping", "GameURL.pingIp = host; ScriptUtils.SendAFCommonInfo('ping')"},
        {"a vendor download", "held = LuaHmDownloader.New(silent, path, '', false, 0); held:StartDownload()"},
    };
    // Must stand before the first Start, because a program gets its environment when it is
    // spawned.
    const SilentNameServer silentNames;
    for (const auto& [what, start] : cases) {
        SCOPED_TRACE(what);
        Studio studio;
        studio.Write("scripts/launch/Main.lua", fmt::format(R"(
            function Main()
                local host = "{}"
                local silent = "http://" .. host .. "/file"
                local path = Engine.Application.persistentDataPath .. "/file"
                {}
                Engine.Preferences.SetString("left", "orderly")
                local frames = 0
                UpdateBeat:Add(function()
                    frames = frames + 1
                    if frames == 100 then print("quitting") Engine.Application.Quit() end
                end)
            end)",
                                                            SilentHost, start));
        studio.Release(1);
        const auto client = studio.Start();
        ASSERT_TRUE(client->WaitForOutput("quitting\n"));
        EXPECT_LT(TimeToEnd(*client), 1s);
        // The script set this before quitting; finding it in the file shows that the quick end did
        // not lose it.
        EXPECT_THAT(ReadFile(studio.folder / "data/preferences.txt"),
                    testing::HasSubstr("text left orderly"));
    }
}

TEST(Quit, ASignalEndsWithinASecondTheWaitsOfTheMainThreadForAName) {
    const SilentNameServer silentNames;
    const struct {
        const char* what;
        bool isInitServiceSilent;
        const char* main;
        std::string begun;
    } cases[] = {
        {"a start whose init service is a name", true, "function Main() end",
         fmt::format("postURL:http://{}", SilentHost)},
        {"a connect to the game server by name", false,
         R"(function Main() print("connecting") GameSocketClient.GetInstance():connect(host, 4000) end)",
         "\nconnecting\n"},
    };
    for (const auto& [what, isInitServiceSilent, main, begun] : cases) {
        SCOPED_TRACE(what);
        Studio studio;
        if (isInitServiceSilent) {
            // Both addresses lead to the silent name, so that neither can let the start go on.
            for (const char* key : {"init", "initIP"})
                studio.config.Set(key, fmt::format("http://{}/?s=game/index/init", SilentHost));
        }
        studio.Write("scripts/launch/Main.lua", fmt::format("host = \"{}\"\n{}", SilentHost, main));
        studio.Release(1);
        const auto client = studio.Start();
        ASSERT_TRUE(client->WaitForOutput(begun));
        // The awaited text can appear before the blocking call begins, so the pause gives the main
        // thread time to get into it.
        std::this_thread::sleep_for(500ms);
        client->Signal(SIGTERM);
        EXPECT_LT(TimeToEnd(*client), 1s);
    }
}

}  // namespace e2e
