#include "client/core/script/LuaClient.h"

#include <gmock/gmock.h>

#include "client/core/settings/LuaConst.h"
#include "engine/base/Error.h"
#include "engine/scene/Scenes.h"
#include "engine/script/BaseScript.h"
#include "tests/client/core/script/ScriptBundles.h"

namespace lumora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* notingMain = R"(
    local function Noting(name) return function(...) Note(table.concat({name, ...}, " ")) end end
    OnLevelWasLoaded, DispatchEvent, OnApplicationQuit = Noting("level"), Noting("event"), Noting("quit")
    function OnApplicationPause(paused) Note("pause " .. tostring(paused)) end
    function Main()
        UpdateBeat:Add(function(delta, real) Note(("update %.2f %.2f"):format(delta, real)) end)
        LateUpdateBeat:Add(Noting("late"))
        FixedUpdateBeat:Add(function(delta) Note(("fixed %.2f"):format(delta)) end)
    end
)";

class LuaClientTest : public ScriptBundlesTest {
protected:
    ~LuaClientTest() override { client.Destroy(); }

    void PreInit(Scripts scripts) {
        LuaManager::DisposeLua();
        scripts.try_emplace(engine::BaseScriptName, engine::BaseScriptSource());
        Download("launch", scripts);
        Download("language_cn", {});
        client.PreInit();
        client.LoadLuaBuffer("function Note(text) print('note: ' .. text) end", "notes");
    }

    /// Everything that the game loop can tell the host, and what the scripts made of it.
    std::vector<std::string> NotesOfAFrame() {
        log.Clear();
        client.FixedUpdate();
        client.Update();
        client.LateUpdate();
        client.OnApplicationPause(true);
        client.DispatchEvent(-2, "text");
        engine::Scenes::Loaded().Emit({"Meadow", 3}, engine::SceneMode::Single);
        return log.Messages();
    }

    LuaClient& client = LuaClient::Instance();
};

TEST_F(LuaClientTest, TheScriptsHearTheClientBetweenInitAndDestroyInEveryRun) {
    engine::Time::SetScale(0.5f);
    scene.Step(0.1);
    for (int run = 0; run < 2; ++run) {
        PreInit({{"Main.lua", notingMain}});
        EXPECT_THAT(NotesOfAFrame(), ElementsAre());
        client.Init();
        EXPECT_THAT(NotesOfAFrame(), ElementsAre("note: fixed 0.02", "note: update 0.05 0.10", "note: late",
                                                 "note: pause true", "note: event -2 text", "note: level 3"));
        const auto held = LuaClient::GetFunction("Note");
        client.Destroy();
        EXPECT_EQ(log.Count("note: quit"), 1);
        EXPECT_THAT(NotesOfAFrame(), ElementsAre());
        EXPECT_FALSE(held || LuaClient::GetMainState() || LuaClient::GetFunction("Note"));
    }
}

TEST_F(LuaClientTest, AStartThatFailsSaysWhyAndLeavesTheBeatsSilent) {
    const std::string beating = "UpdateBeat:Add(function() Note('beat') end) ";
    const std::pair<Scripts, const char*> cases[] = {
        {{}, "cannot open Main.lua"},
        {{{"Main.lua", "this is not Lua"}}, "Main.lua:1:"},
        {{{"Main.lua", beating + "require 'no.such'"}}, "module 'no.such' not found"},
        {{{"Main.lua", beating + "function Main() error('in Main') end"}}, "in Main"},
        {{{"Main.lua", beating + "FixedUpdateBeat = nil"}}, "Lua table FixedUpdateBeat not exists"},
    };
    for (const auto& [scripts, reason] : cases) {
        PreInit(scripts);
        EXPECT_THAT([&] { client.Init(); }, testing::ThrowsMessage<engine::Error>(HasSubstr(reason)));
        EXPECT_THAT(NotesOfAFrame(), ElementsAre());
    }
    EXPECT_THAT([&] { client.LoadLuaBuffer("error('x')", "List"); },
                testing::ThrowsMessage<engine::ScriptError>(HasSubstr("List:1: x")));
}

TEST_F(LuaClientTest, AnErrorInTheQuitFunctionIsLoggedAndTheShutdownGoesOn) {
    PreInit({{"Main.lua", "function OnApplicationQuit() error('while quitting') end"}});
    client.Init();
    EXPECT_TRUE(log.Has("no function \"Main\""));
    client.Destroy();
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("while quitting")));
    EXPECT_EQ(LuaClient::GetMainState(), nullptr);
}

TEST_F(LuaClientTest, TheSocketModulesCanBeSwitchedOff) {
    PreInit({});
    client.LoadLuaBuffer("assert(package.loaded['cjson.safe'] and require('socket.core').gettime())", "on");
    LuaConst::openLuaSocket = false;
    PreInit({});
    client.LoadLuaBuffer("assert(package.loaded.cjson and not pcall(require, 'socket.core'))", "off");
}

}  // namespace
}  // namespace lumora
