#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "client/core/settings/GameURL.h"
#include "client/resources/update/UpdateManager.h"
#include "engine/base/Files.h"
#include "tests/support/TempFolder.h"

namespace lumora {
namespace {

using namespace engine;

void FindAndEndTheOtherCopy() {
    UpdateManager updater;
    UpdateManager::LauncherState launcher;
    updater.launcherState = [&] { return launcher; };
    EXPECT_FALSE(updater.PCCheckIsMultiOpen()) << "only the publisher's desktop build cares";

    GameURL::pcData = Json::Object({{"sdkType", "talvik"}});
    const std::pair<UpdateManager::LauncherState, bool> cases[] = {
        {{0, ""}, true},
        {{0, "not JSON"}, true},
        {{1, ""}, false},
        {{0, R"({"isAssistantLogin": "1"})"}, false}};
    for (const auto& [state, isFound] : cases) {
        launcher = state;
        EXPECT_EQ(updater.PCCheckIsMultiOpen(), isFound) << state.commandlineArgs;
    }
    UpdateManager::KillOtherGameProcess();
}

/// It runs itself twice from a private copy of this program, so that no other test can be ended.
TEST(SecondCopy, IsFoundAndEnded) {
    if (const char* role = std::getenv("LUMORA_COPY_ROLE")) {
        if (role == std::string_view("second")) return FindAndEndTheOtherCopy();
        WriteFile("started", "");
        return std::this_thread::sleep_for(std::chrono::minutes(1));
    }
    const TempFolder folder;
    std::filesystem::copy_file("/proc/self/exe", folder / "game");
    const std::string statuses = folder.Run(R"(set -u
        LUMORA_COPY_ROLE=first ./game --gtest_filter='SecondCopy.*' >/dev/null & first=$!
        while [ ! -e started ] && kill -0 $first; do sleep 0.05; done
        LUMORA_COPY_ROLE=second ./game --gtest_filter='SecondCopy.*' >&2; echo $?
        wait $first; echo $?)");
    EXPECT_EQ(statuses, "0\n137\n");
}

}  // namespace
}  // namespace lumora
