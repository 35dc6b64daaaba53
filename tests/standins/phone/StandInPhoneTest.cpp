#include "standins/phone/StandInPhone.h"

#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Zip.h"
#include "engine/device/Application.h"
#include "tests/support/TempFolder.h"

namespace standin {
namespace {

using namespace engine;

TEST(StandInPhone, TheLoaderReadsOnlyThePackagesAssets) {
    const TempFolder folder;
    ZipWriter package(folder / "game.zip");
    package.Add("assets/AssetBundles/Android/a", "bundle");
    package.Add("outside", "secret");
    package.Finish();
    Application::Configure({.package = folder / "game.zip", .dataFolder = folder / "data"});
    // The class cannot be found yet, so this check has to stay above InstallStandInPhone.
    EXPECT_THROW(Java::FindClass("com.talvik.pruo.LoadFile"), Error);
    InstallStandInPhone();

    const JavaObject loader = Java::FindClass("com.talvik.pruo.LoadFile");
    EXPECT_EQ(loader.Call<JavaBytes>("LoadAB", "AssetBundles/Android/a").data, "bundle");
    EXPECT_EQ(loader.Call<JavaBytes>("LoadAB", "missing").data, "");
    // The package does hold "outside", next to assets/, so the empty result shows that a path
    // cannot climb out of that folder.
    EXPECT_EQ(loader.Call<JavaBytes>("LoadAB", "../outside").data, "");
    EXPECT_THROW(loader.Call("LoadAB", 7), Error);
    EXPECT_THROW(loader.Call("Load", "a"), Error);
    EXPECT_THROW(Java::Cast(Java::CurrentActivity(), "java.io.File"), Error);
}

TEST(StandInPhone, TheCrashReportRecordsEachExceptionOnce) {
    const TempFolder folder;
    Application::Configure({.dataFolder = folder.Path()});
    InstallStandInPhone();
    // The second start must neither repeat the heading nor make the exception below appear twice;
    // the expected text holds each line once.
    for (int start = 0; start < 2; ++start) {
        CrashReport::Get().Initialize("app7");
        CrashReport::Get().EnableExceptionHandler();
    }
    Log::Error("no exception");
    Log::Exception(ScriptError("broken", "at Main.lua"));
    EXPECT_EQ(folder.Read("CrashReport.txt"), "Application app7, version 1.0\nbroken\nat Main.lua\n");
}

}  // namespace
}  // namespace standin
