/*
 * Starts the client on a small packaged game whose downloaded list of script bundles is broken,
 * and checks that the scripts still start. Each case gives the bytes that replace the list and the
 * error that must turn up in the log. A line printed by the game's own Main shows that the scripts
 * ran.
 */
#include "client/core/app/GameLoop.h"

#include <gmock/gmock.h>

#include "client/core/app/Client_Main.h"
#include "client/core/app/Types.h"
#include "engine/assets/BundleArchive.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestScene.h"
#include "tests/support/packing/TestGame.h"

namespace lumora {
namespace {

using namespace engine;

struct BrokenList {
    const char* what;
    std::string bundle;  ///< Put into the download folder in place of the packaged one.
    const char* error;
};

class WithABrokenBundleList : public testing::TestWithParam<BrokenList> {};

TEST_P(WithABrokenBundleList, TheScriptsStartAllTheSame) {
    const LogCapture log;
    TestScene scene;
    RegisterAppTypes();
    TestGame game;
    game.Write("scripts/launch/Main.lua", "function Main() print('main ran') end");
    game.Pack();
    game.Install();
    // Written last, so that nothing Pack or Install puts down can replace the broken list.
    game.folder.Write(game.CacheRoot() + "luaassetbundles.assetbundle", GetParam().bundle);

    scene.Add("MainScritp");
    const auto clientMain = scene.Add<Client_Main>();
    ASSERT_TRUE(scene.WaitFor([] { return GameLoop::Instance().inited; }));
    EXPECT_THAT(log.Errors(), testing::Contains(testing::HasSubstr(GetParam().error)));
    EXPECT_TRUE(log.Has("main ran"));
    clientMain->Owner().Destroy();
}

// The cases break at successive steps: the bytes are no bundle, the bundle opens but holds no
// list, and the list loads but raises an error when it runs.
INSTANTIATE_TEST_SUITE_P(
    , WithABrokenBundleList,
    testing::Values(
        BrokenList{"Unreadable", "no bundle", "luaassetbundles.assetbundle is null"},
        BrokenList{"Empty", WriteBundleArchive("luaassetbundles.assetbundle", {}, Compression::None),
                   "load luaassetbundles error"},
        BrokenList{"Failing",
                   WriteBundleArchive("luaassetbundles.assetbundle",
                                      {{"luaassetbundles", "TextAsset", "error('the list fails')"}},
                                      Compression::None),
                   "the list fails"}),
    [](const auto& list) { return std::string(list.param.what); });

}  // namespace
}  // namespace lumora
