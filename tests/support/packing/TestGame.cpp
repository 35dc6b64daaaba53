/*
 * Builds a minimal game on disk, packs it and makes the result this process's own package. The
 * constructor writes the start script, `Pack` adds game.json and runs the packer over the folders,
 * and `Install` reads what `Pack` left in "package". So a test calls `Pack` with its default
 * argument before `Install`.
 */
#include "tests/support/packing/TestGame.h"

#include "client/core/settings/BuildSettings.h"
#include "client/resources/bundles/AssetLoadManagerPlugins.h"
#include "client/resources/bundles/ResourceRoots.h"
#include "engine/device/Locations.h"
#include "packer/Packer.h"
#include "standins/phone/StandInPhone.h"

namespace lumora {

TestGame::TestGame() {
    Write("scripts/launch/Main.lua", "function Main() end");
}

std::vector<std::string> TestGame::Pack(const std::string& package) const {
    // Written at each pack, so changes to `gameFile` count until then.
    Write("game.json", gameFile.Dump());
    std::vector<std::string> lines;
    lumora::Pack({folder / "game", folder / package, folder / "content", platform,
                  [&](const std::string& line) { lines.push_back(line); }});
    return lines;
}

void TestGame::Install() const {
    engine::Application::Configure({platform, folder / "package", folder / "data"});
    standin::InstallStandInPhone();
    BuildSettings::FromPackage().Apply();
    AddPackagedAssets(ReadAssetList(engine::ReadLocation(PackagedBundleRoot() + AssetInfoFile)));
}

std::string TestGame::ContentRoot() const {
    return "content/" + BundleFolder(platform);
}

std::string TestGame::CacheRoot() const {
    return "data/" + BundleFolder(platform);
}

}  // namespace lumora
