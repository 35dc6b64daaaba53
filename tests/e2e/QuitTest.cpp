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
/// sleep its second before they end, which would count as theirs.
class SilentNameServer {
public:
    SilentNameServer() {
        setenv("LD_PRELOAD", SilentNamesLibrary().c_str(), 1);
        setenv("TSAN_OPTIONS", (sanitizerOptions + ":atexit_sleep_ms=0").c_str(), 1);
    }
    SilentNameServer(const SilentNameServer&) = delete;
    ~SilentNameServer() {
        unsetenv("LD_PRELOAD");
        setenv("TSAN_OPTIONS", sanitizerOptions.c_str(), 1);
    }

private:
    const std::string sanitizerOptions = std::getenv("TSAN_OPTIONS") ? std::getenv("TSAN_OPTIONS") : "";
};

/// From now to the end of the program, which must end well.
Clock::duration TimeToEnd(Program& client) {
    const Clock::time_point asked = Clock::now();
    EXPECT_EQ(client.Wait(), 0);
    return Clock::now() - asked;
}

}  // namespace

TEST(Quit, EndsTheProgramWithinASecondWhateverALookUpIsDoing) {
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
        EXPECT_THAT(ReadFile(studio.folder / "data/preferences.txt"),
                    testing::HasSubstr("text left orderly"));
    }
}

TEST(Quit, ASignalEndsWithinASecondAStartWhoseInitServiceDoesNotResolve) {
    Studio studio;
    for (const char* key : {"init", "initIP"})
        studio.config.Set(key, fmt::format("http://{}/?s=game/index/init", SilentHost));
    studio.Release(1);
    const SilentNameServer silentNames;
    const auto client = studio.Start();
    ASSERT_TRUE(client->WaitForOutput(fmt::format("postURL:http://{}", SilentHost)));
    std::this_thread::sleep_for(500ms);
    client->Signal(SIGTERM);
    EXPECT_LT(TimeToEnd(*client), 1s);
}

}  // namespace e2e
