/*
 * Builds a small game in a temporary folder, publishes it from a local server, and runs the client
 * on it. The constructor lays out the game's files, Release writes the current settings and packs
 * them, and Start or Play launches the client with the first package. Later releases reach the
 * player through the shared content folder alone. The server starts when its address is first
 * needed and reports request paths from its own thread, so the list of requests is guarded by a
 * lock.
 */
#include "tests/e2e/Studio.h"

#include <gtest/gtest.h>

#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "tests/support/Project.h"

namespace e2e {

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Goes into both the game file and the publisher's setup, since requests are refused when the two
// differ.
constexpr const char* Salt = "a-salt-for-test";

// The script bundles have to be added before require("Edition") can find the module that Release
// writes. The quit waits for the first beat, so the edition line is printed before it.
constexpr const char* MainScript = R"(
function Main()
    for _, name in ipairs(LuaAssetBundles) do
        ScriptUtils.AddLuaAssetBundle(name, AssetBundleManager.GetAssetBundle(name))
    end
    print("playing edition " .. require("Edition") .. " in " .. Lang.CurrentLang)
    UpdateBeat:Add(function() Engine.Application.Quit() end)
end)";

}  // namespace

Studio::Studio()
    : gameFile(Json::Object({{"PackInfo", "1-10"},
                             {"package", Json::Array({"luascript/game.assetbundle"})},
                             {"build", Json::Object({{"formSigningSalt", Salt}})}})),
      config(Json::Parse(ReadFile(SourcePath("sample/package/config.txt")))),
      publisher{.content = folder / "content", .formSigningSalt = Salt} {
    // The sample's own addresses are taken out so that Release can tell an address set by a test
    // from one it has to fill in.
    config.Remove("init");
    config.Remove("initIP");
    CreateFolder(folder / "game");
    fs::copy(SourcePath("sample/builtin"), folder / "game/builtin", fs::copy_options::recursive);
    Write("package/loading.png", ReadFile(SourcePath("sample/builtin/Skin/check.png")));
    Write("package/launchConfig.txt", R"({"UseSdk": "1"})");
    Write("scripts/launch/Main.lua", MainScript);
    for (const char* code : {"cn", "english"})
        Write(fmt::format("scripts/language_{}/Texts.lua", code), "return {}");
    Write("bundles/notes.ab/Note.txt", "the same in every edition");
}

// Starts the server on the first call and gives the same address afterwards.
std::string Studio::InitUrl() {
    if (!server) {
        // This copy is what the server gets, so changes to `publisher` after the first call have
        // no effect on it.
        standin::PublisherServer::Setup setup = publisher;
        setup.onRequest = [this, also = publisher.onRequest](const std::string& path) {
            // The test's hook runs before the lock is taken. A hook that blocks therefore does not
            // block TakeDownloads, but its request is not recorded until it returns.
            if (also) also(path);
            const std::scoped_lock held(lock);
            requests.push_back(path);
        };
        server.emplace(setup);
    }
    return server->InitUrl();
}

void Studio::Release(int edition) {
    for (const char* key : {"init", "initIP"}) {
        if (!config.Find(key)) config.Set(key, InitUrl());
    }
    gameFile.Set("VersionCode", fmt::format("1.0.{}", edition));
    Write("game.json", gameFile.Dump());
    Write("package/config.txt", config.Dump());
    Write("scripts/game/Edition.lua", fmt::format("return {}", edition));

    // exchange gives the old value, so the first release goes to "package" and the following ones
    // to "later-package", which Start never passes to the client.
    const std::string package = std::exchange(isInstalled, true) ? "later-package" : "package";
    Program packer("lumora-pack", {folder / "game", "--package", folder / package, "--content",
                                   folder / "content", "--platform", platform});
    if (packer.Wait() != 0) throw Error(packer.Output());
}

std::unique_ptr<Program> Studio::Start(std::vector<std::string> options, const std::string& input) const {
    options.insert(options.end(),
                   {"--package", folder / "package", "--data", folder / "data", "--platform", platform});
    // These defaults step back when the caller gives the option, so that it is not passed twice or
    // contradicted.
    if (std::ranges::count(options, "--headless") == 0) options.emplace_back("--no-draw");
    if (std::ranges::count(options, "--fps") == 0) options.insert(options.end(), {"--fps", "200"});
    if (!input.empty()) options.insert(options.end(), {"--input", folder.Write("input.txt", input)});
    return std::make_unique<Program>("lumora", std::move(options));
}

std::string Studio::Play(std::vector<std::string> options, const std::string& input) const {
    const auto client = Start(std::move(options), input);
    // An unexpected exit code is noted without stopping, so the caller still gets the output to
    // compare.
    EXPECT_EQ(client->Wait(), 0);
    return client->Output();
}

std::vector<std::string> Studio::TakeDownloads() {
    // Taking and emptying the list under one lock means that a request arriving meanwhile counts
    // for the next call instead of getting lost.
    const std::scoped_lock held(lock);
    return FetchedFiles(std::exchange(requests, {}));
}

std::vector<std::string> Studio::FetchedFiles(const std::vector<std::string>& targets) const {
    // An underscore and the 32 hex digits of an MD5. For Android, a path ending in
    // "AssetBundles/Android/notes.ab_" and 32 digits becomes "notes.ab".
    constexpr size_t Suffix = 33;
    std::vector<std::string> files;
    for (std::string path : targets) {
        // The query has to go first, because the suffix is counted from the end of the path.
        path = path.substr(0, path.find('?'));
        // The length is tested first, as the subtraction would wrap around for a shorter path.
        // Files requested without the suffix are skipped.
        if (path.size() <= Suffix || path[path.size() - Suffix] != '_') continue;
        files.push_back(
            path.substr(0, path.size() - Suffix).substr(path.find(BundleFolder()) + BundleFolder().size()));
    }
    return files;
}

std::string Studio::BundleFolder() const {
    if (platform == "android") return "AssetBundles/Android/";
    return platform == "ios" ? "AssetBundles/IOS/" : "AssetBundles/Windows/";
}

}  // namespace e2e
