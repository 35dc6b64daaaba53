#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "client/platform/Types.h"
#include "engine/device/Application.h"
#include "standins/phone/StandInPhone.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestScene.h"
#include "tests/support/script/TestScript.h"

namespace lumora {

/// A script on the stand-in phone. `note(name)` makes a callback that notes its name and its arguments.
class PlatformFixture : public testing::Test {
protected:
    PlatformFixture() {
        engine::Application::Configure({.package = folder / "game.zip", .dataFolder = folder / "data"});
        RegisterPlatformTypes();
        script.emplace().Run(R"(
            notes = {}
            function note(name)
                return function(...)
                    local parts = {name}
                    for i = 1, select("#", ...) do
                        local value = select(i, ...)
                        parts[i + 1] = type(value) == "table" and table.concat(value, "+") or tostring(value)
                    end
                    table.insert(notes, table.concat(parts, "|"))
                end
            end)");
    }

    /// Runs the code and a few frames, and returns what was noted since the last time.
    std::vector<std::string> NotesAfter(std::string_view code = "") {
        script->Run(code);
        scene.StepFrames(3);
        auto notes = script->Evaluate<std::vector<std::string>>("notes");
        script->Run("notes = {}");
        return notes;
    }

    engine::LogCapture log;
    engine::TempFolder folder;
    standin::StandInPhone& phone = standin::InstallStandInPhone();
    engine::TestScene scene;
    std::optional<engine::TestScript> script;
};

}  // namespace lumora
