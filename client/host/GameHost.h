#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/device/Application.h"
#include "engine/device/Display.h"
#include "engine/device/SystemInfo.h"

namespace engine {
class InputPlayer;
}

namespace lumora {

struct HostOptions {
    engine::ApplicationSetup application;
    engine::DisplayMode display = engine::DisplayMode::Window;
    int screenWidth = 1280;
    int screenHeight = 720;
    int framesPerSecond = 60;  ///< A game may ask for another rate. 0 never waits, whatever it asks.
    float frameStep = 0;       ///< Seconds of game time for each frame; 0 follows real time.
    int frameLimit = 0;        ///< 0 is none.
    engine::NetworkKind network = engine::NetworkKind::Wifi;
    std::string systemLanguage = "ChineseSimplified";
    std::filesystem::path inputFile;
};

/// Runs a packaged game in this process, from its first scene to the end of the engine. The Java side and
/// the phone's services are installed by the caller. One for a process.
class GameHost {
public:
    /// Throws when the package or the input file cannot be read, or the display cannot be opened.
    explicit GameHost(HostOptions options);
    GameHost(const GameHost&) = delete;
    ~GameHost();

    /// Runs frames until the game, the player or the frame limit ends it.
    void Run();

private:
    static void OpenPackage();
    void WaitForNextFrame();

    HostOptions options;
    std::unique_ptr<engine::InputPlayer> inputPlayer;
    double frameDue = 0;
};

}  // namespace lumora
