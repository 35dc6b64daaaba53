#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "client/core/i18n/Lang.h"
#include "client/core/settings/GameSetting.h"
#include "client/resources/bundles/ResourceRoots.h"
#include "client/resources/update/UpdateManager.h"
#include "engine/base/Files.h"
#include "engine/base/Hashes.h"
#include "engine/base/Text.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/controls/Button.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Project.h"
#include "tests/support/TestScene.h"
#include "tests/support/content/TestContent.h"
#include "tests/support/packing/TestGame.h"
#include "tests/support/web/TestServer.h"

namespace lumora {

/// An installed game of version 1.0, its content on a loopback server, and the sample's update screen.
class UpdateFixture : public testing::Test {
protected:
    using Reply = engine::TestServer::Reply;
    using Manner = engine::TestServer::Manner;

    static inline const std::string CnTexts = "assets/art/language/cn/uilanguage.json";
    static inline const std::string EnglishTexts = "assets/art/language/english/uilanguage.json";

    UpdateFixture() {
        for (const std::string language : {"CN", "English"}) {
            game.Write("builtin/Language/" + language + ".json", "{}");
            game.Write("scripts/language_" + engine::ToLower(language) + "/texts.lua", "");
        }
        for (const std::string& path : {CnTexts, EnglishTexts}) game.Write("bundles/" + path, path);
        for (const char* name : {"a", "b", "c", "d"}) game.Write(fmt::format("bundles/{}.txt", name), name);
        game.Pack();
        game.Install();
        Publish("1.0");
        Lang::InitLanguageMap(R"({"10": "English", "40": "CN"})");
        Lang::SetLanguage("");
        scene.Add("Top");
    }

    /// Packs what the game folder holds now, and serves it.
    void Publish(const std::string& version) {
        game.gameFile.Set("VersionCode", version);
        game.Pack("later package");
        for (const std::string& file : engine::ListFiles(game.folder / game.ContentRoot())) {
            server.Serve("/" + BundleFolder() + file, {.body = Published(file)});
        }
        sample.emplace(engine::SourcePath("sample"));
    }

    std::string Published(const std::string& file) const {
        return game.folder.Read(game.ContentRoot() + file);
    }

    /// Changes the server's answer for a list or a listed file.
    void Answer(const std::string& path, Reply reply) {
        const AssetInfoTable list = ReadAssetList(Published(AssetInfoFile));
        const bool isHashed = list.contains(path) && path != VersionInfoFile;
        server.Serve("/" + BundleFolder() + path + (isHashed ? "_" + list.at(path).Md5 : ""),
                     std::move(reply));
    }

    /// Begins a start as the launcher does, in place of any earlier one.
    void Start() {
        Kill();
        completions = 0;
        earlierRequests = server.Requests().size();
        updater = scene.Add<UpdateManager>();
        updater->ServerPath = server.Url();
        updater->InitLocalAssetInfo([this] {
            updater->InitView(false, false, 0);
            updater->UpdateServerPath();
            updater->PrepareResource();
        });
        updater->GetLocalVersionComplete = [this] {
            updater->UpdateComplete = [this] { ++completions; };
            updater->CheckUpdater();
        };
    }

    /// Ends a start where it stands.
    void Kill() {
        if (!updater) return;
        updater->DestroyView();
        updater->Owner().Destroy();
        engine::DestroyIfAlive(Dialog());
    }

    void Await(const std::function<bool()>& condition) { ASSERT_TRUE(scene.WaitFor(condition)); }

    void AwaitEnd() {
        Await([&] { return completions > 0; });
        scene.StepFrames(3);
        EXPECT_EQ(completions, 1);
    }

    void Update() {
        Start();
        AwaitEnd();
    }

    static engine::Ref<engine::SceneObject> Dialog() { return engine::SceneObject::Find("Top/AlertView"); }

    static std::string TextOf(const std::string& path) {
        return engine::SceneObject::Find(path)->GetComponent<engine::TextLabel>()->Text();
    }

    /// Waits for a dialog, checks its text and presses "btnOK" or "btnCancel".
    void Press(const std::string& button, const std::string& question) {
        Await([&] { return Dialog() || completions > 0; });
        EXPECT_EQ(TextOf("Top/AlertView/Panel/Content/Text"), question);
        Dialog()->FindChild("Panel/" + button)->GetComponent<engine::Button>()->onClick.Emit();
    }

    /// The paths and queries of this start's requests that hold `part`, from the resource root.
    std::vector<std::string> Requested(const std::string& part) const {
        const auto all = server.Requests();
        std::vector<std::string> targets;
        for (const auto& request : std::span(all).subspan(earlierRequests)) {
            const std::string target = engine::ReplaceAll(request.target, "/" + BundleFolder(), "");
            if (engine::Contains(target, part)) targets.push_back(target);
        }
        return targets;
    }

    std::string Cached(const std::string& path) const {
        return game.folder.Has(game.CacheRoot() + path) ? game.folder.Read(game.CacheRoot() + path)
                                                        : "missing";
    }

    std::string CachedVersion() const {
        const std::string file = Cached(VersionInfoFile);
        return file == "missing" ? file : ReadVersionInfo(file).VersionCode;
    }

    engine::LogCapture log;
    TestGame game;
    engine::TestServer server;
    engine::TestScene scene;
    std::optional<engine::TestContent> sample;
    engine::Ref<UpdateManager> updater;
    int completions = 0;
    std::size_t earlierRequests = 0;
};

}  // namespace lumora
