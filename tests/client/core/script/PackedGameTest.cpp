#include <gmock/gmock.h>

#include "client/core/net/GameSocketClient.h"
#include "client/core/script/LuaClient.h"
#include "client/core/script/LuaManager.h"
#include "client/core/script/Types.h"
#include "client/resources/bundles/AssetBundleManager.h"
#include "standins/server/GameServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestScene.h"
#include "tests/support/packing/TestGame.h"

namespace lumora {
namespace {

using engine::Json;

constexpr const char* mainScript = R"(
    local function UseModules()
        local word = require("lpeg").C(lpeg.R("az") ^ 1)
        assert(word:match("abc1") == "abc")
        assert(require("struct").unpack(">H", "\1\2") == 258)
        assert(require("cjson").decode('{"a": [7]}').a[1] == 7 and require("cjson.safe").decode("{") == nil)
        assert(require("socket.core").tcp():close())
        assert(require("mime.core").b64("hi") == "aGk=")
        print("modules: " .. require("ui.login.View") .. " " .. require("words") .. " " .. require("quests"))
    end

    local function LoadWithDependencies()
        AssetBundleManager.Initialize("AssetBundles", true)
        local camp = AssetBundleManager.LoadAsset("camp.assetbundle", "Camp", Engine.Template):Instantiate()
        print("asset: " .. camp:FindChild("Tent/Pole").name)
    end

    local function LogInAt(hosts)
        local server = GameSocketClient.GetInstance()
        local host = table.remove(hosts, 1)
        server:SetCallBackFunc(function(code, text) assert(code == 0, text) end, function(command, body)
            print(("answer %d: %s %s"):format(command, tostring(body:ReadLong()), body:ReadString()))
            if #hosts > 0 then LogInAt(hosts) else print("done") end
        end)
        server:connect(host, ServerPort)
        local request = ByteBuffer.New()
        request:WriteString(host)
        server:SendMessage(1001, request)
    end

    function Main()
        UseModules()
        LoadWithDependencies()
        LogInAt({"127.0.0.1", "::1"})
    end
)";

void PackAndPlay(const Json& build) {
    engine::TestScene scene;
    RegisterScriptHostTypes();
    TestGame game;
    game.gameFile.Set("build", build);
    game.gameFile.Set("package", Json::Array({"*"}));
    game.Write("scripts/launch/Main.lua", mainScript);
    game.Write("scripts/launch/ui/login/View.lua", "return 'view'");
    game.Write("scripts/language_cn/language_cn_words.lua", "return '你好'");
    game.Write("scripts/game/quests.lua", "return 'quests'");
    game.Write("bundles/props.assetbundle/Tent.template.json", R"({"children": [{"name": "Pole"}]})");
    game.Write("bundles/camp.assetbundle/Camp.template.json",
               R"({"children": [{"name": "Tent", "template": "props.assetbundle:Tent"}]})");
    game.Pack();
    game.Install();

    const standin::GameServer server;
    engine::LogCapture log;
    LuaClient& client = LuaClient::Instance();
    client.PreInit();
    LuaClient::GetMainState()->SetGlobal("ServerPort", server.Port());
    const std::string gameBundle = "luascript/game.assetbundle";
    LuaManager::AddLuaAssetBundle(gameBundle, AssetBundleManager::LoadLuaAssetBundle(gameBundle));
    client.Init();
    EXPECT_TRUE(scene.WaitFor([&] {
        GameSocketClient::GetInstance()->updateMSG();
        return log.Has("done");
    }));
    client.Destroy();
    GameSocketClient::GetInstance()->Closed();

    EXPECT_THAT(log.Errors(), testing::IsEmpty());
    EXPECT_THAT(log.Messages(), testing::IsSupersetOf({"modules: view 你好 quests", "asset: Pole",
                                                       "answer 1001: 9007199254740993 127.0.0.1",
                                                       "answer 1001: 9007199254740994 ::1"}));
}

TEST(PackedGame, RunsFromAPlainPackage) {
    PackAndPlay(Json::Object());
}

TEST(PackedGame, RunsFromAPackageWithCipherNamesAndAnOffset) {
    PackAndPlay(Json::Object({{"assetNameKey", "key9"}, {"EncryptOffset", 7}}));
}

}  // namespace
}  // namespace lumora
