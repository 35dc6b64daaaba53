/*
 * Follows settings from JSON through the package into the static fields that the client reads, and
 * checks layer masks, device paths and the access scripts have. These values are static, so what a
 * test writes can outlast it within one process. Tests that depend on folders or the platform
 * therefore configure the application before they read.
 */
#include <gmock/gmock.h>

#include "client/core/settings/BuildSettings.h"
#include "client/core/settings/GameSetting.h"
#include "client/core/settings/LayerManager.h"
#include "client/core/settings/LuaConst.h"
#include "client/core/settings/SystemGlobalSetting.h"
#include "client/core/settings/Types.h"
#include "engine/base/Error.h"
#include "engine/device/Application.h"
#include "engine/device/SystemInfo.h"
#include "tests/support/TempFolder.h"
#include "tests/support/script/TestScript.h"

namespace lumora {
namespace {

using engine::Json;

TEST(BuildSettings, TravelFromTheGameFolderThroughThePackageToTheClient) {
    engine::TempFolder package;
    engine::Application::Configure({engine::Platform::Ios, package.Path()});
    // The package folder is still empty, so this value is the built-in default.
    EXPECT_EQ(BuildSettings::FromPackage().appId, "29474");

    // 255 is the highest offset accepted; 256 is refused in the next test. Going through FromJson
    // and ToJson checks that both directions use the same names.
    const Json build = Json::Parse(R"({"assetNameKey": "Key7", "EncryptOffset": 255, "appSecret": "hush"})");
    package.Write("Raw/build.json", BuildSettings::FromJson(build).ToJson().Dump());
    // Apply is the step that fills GameSetting and Current; reading the package alone just returns
    // the settings.
    BuildSettings::FromPackage().Apply();
    EXPECT_EQ(GameSetting::assetNameKey, "Key7");
    EXPECT_EQ(GameSetting::EncryptOffset, 255);
    EXPECT_EQ(BuildSettings::Current().appSecret, "hush");
}

TEST(BuildSettings, AnUnfitValueIsNamed) {
    // The cases are a number above the range, text for a number, a hyphen in a name, a key with
    // unfit text, a number for text, and a name that differs from a real one just in the case of
    // its first letter.
    const Json::Member cases[] = {{"EncryptOffset", 256},  {"scriptByteOffset", "1"},
                                  {"assetNameKey", "a-b"}, {"initDataEncryptKey", "short"},
                                  {"appId", 29474},        {"encryptOffset", 1}};
    for (const Json::Member& member : cases) {
        EXPECT_THAT([&] { BuildSettings::FromJson(Json::Object({member})); },
                    testing::ThrowsMessage<engine::Error>(testing::HasSubstr(member.first)));
    }
}

TEST(LayerManager, MasksTakeLayerNumbersModulo32) {
    using Names = std::vector<std::string>;
    EXPECT_EQ(LayerManager::GetLayerMask(Names{"Water", "UI"}), 0b110000);
    EXPECT_EQ(LayerManager::GetLayerNoMask(Names{"Water", "UI"}), ~0b110000);
    EXPECT_EQ(LayerManager::GetLayerMask(Names{"Undefined"}), INT32_MIN);
    EXPECT_EQ(LayerManager::GetLayerMask(std::vector{33, LayerManager::IgnoreRaycast_Layer()}), 0b110);
}

TEST(Settings, FollowTheDevice) {
    engine::TempFolder data;
    engine::Application::Configure({engine::Platform::Windows, "/project/Assets", data.Path()});
    // The Lua folder is a sibling of Assets, so the last part of the configured path is replaced,
    // not extended.
    EXPECT_EQ(LuaConst::luaDir(), "/project/Lua");
    EXPECT_EQ(LuaConst::zbsDir(), data / "AssetBundles/Android/Lua/mobdebug/");

    engine::SystemInfo::SetDeviceModel("HUAWEI P1");
    EXPECT_TRUE(SystemGlobalSetting::IsHuaWei());
}

TEST(Settings, TheScriptsReadThemAllAndWriteAllButGameSetting) {
    RegisterSettingsTypes();
    // The refused write sits in a function because pcall needs something to call. Once a script
    // has set luaDir, C++ gets that text instead of a path derived from the application.
    engine::TestScript().Run(R"(
        assert(GameSetting.channel == "vy_dev" and GameSetting.initText == nil and GameURL.data == nil)
        assert(not pcall(function() GameSetting.channel = "other" end))
        GameURL.pingIp = "127.0.0.1"
        LuaConst.luaDir = GameURL.pingIp
    )");
    EXPECT_EQ(LuaConst::luaDir(), "127.0.0.1");
}

}  // namespace
}  // namespace lumora
