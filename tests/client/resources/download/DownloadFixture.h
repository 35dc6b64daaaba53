#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "client/resources/download/Types.h"
#include "client/resources/download/WwwDownLoadFile.h"
#include "engine/base/Hashes.h"
#include "engine/device/Application.h"
#include "standins/phone/StandInPhone.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestScene.h"
#include "tests/support/script/TestScript.h"
#include "tests/support/web/TestServer.h"

namespace lumora {

/// A scene with the download service, a server that has "/good", and a script. The script's globals are
/// `url`, `path` (a target that holds "old"), `md5`, and `report`, which adds to `Reports`.
class DownloadFixture : public testing::Test {
protected:
    using Manner = engine::TestServer::Manner;

    DownloadFixture() {
        engine::Application::Configure({engine::Platform::Windows, folder / "Package", folder / "Data"});
        RegisterDownloadTypes();
        script.emplace();
        scene.Add("MainScritp");
        service = WwwDownLoadFile::Instance();

        script->Set("url", server.Serve("/good", {.body = body}));
        script->Set("path", folder.Write("target", "old"));
        script->Set("md5", engine::Md5Hex(body));
        script->Run("reports = {}; function report(value) table.insert(reports, tostring(value)) end");
    }

    std::vector<std::string> Reports() { return script->Evaluate<std::vector<std::string>>("reports"); }

    /// Steps until the Lua expression is true.
    void Await(const std::string& condition, double step = 0.001) {
        ASSERT_TRUE(scene.WaitFor([&] { return script->Evaluate<bool>(condition); }, step)) << condition;
    }

    /// Gives other threads a moment in which to do what they should not.
    void Linger() {
        int frames = 0;
        ASSERT_TRUE(scene.WaitFor([&] { return ++frames > 80; }, 0.5));
    }

    const std::string body = std::string(1000, 'n');
    engine::LogCapture log;
    engine::TempFolder folder;
    engine::TestServer server;
    standin::StandInPhone& phone = standin::InstallStandInPhone();
    engine::TestScene scene;
    std::optional<engine::TestScript> script;
    engine::Ref<WwwDownLoadFile> service;
};

}  // namespace lumora
