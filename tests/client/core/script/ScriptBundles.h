#pragma once

#include <gtest/gtest.h>

#include <map>

#include "client/core/script/LuaManager.h"
#include "client/core/script/Types.h"
#include "client/resources/bundles/AssetLists.h"
#include "engine/device/Application.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestScene.h"

namespace lumora {

/// A client whose script bundles have all been downloaded.
class ScriptBundlesTest : public testing::Test {
protected:
    using Scripts = std::map<std::string, std::string>;

    ScriptBundlesTest() {
        engine::Application::Configure({engine::Platform::Windows, folder / "package", folder / "data"});
        RegisterScriptHostTypes();
    }

    /// Writes "luascript/NAME.assetbundle" and returns its path.
    std::string Download(const std::string& name, const Scripts& scripts) const {
        const std::string bundleName = "luascript/" + name + ".assetbundle";
        std::vector<engine::CookedAsset> assets;
        for (const auto& [file, text] : scripts) assets.push_back({ScriptAssetName(file), "TextAsset", text});
        return folder.Write("data/AssetBundles/Windows/" + bundleName,
                            engine::WriteBundleArchive(bundleName, assets, engine::Compression::None));
    }

    engine::TempFolder folder;
    engine::TestScene scene;
    engine::LogCapture log;
};

}  // namespace lumora
