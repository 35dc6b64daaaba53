/*
 * Takes a packaged game from start to end: the constructor prepares the engine, Run loads the
 * launch scene and runs frames, and the destructor shuts everything down. Types are registered
 * before OpenPackage, which already loads a scene asset.
 */
#include "client/host/GameHost.h"

#include "client/core/app/ReStartLuaTool.h"
#include "client/core/settings/BuildSettings.h"
#include "client/host/Types.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneAsset.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/device/Locations.h"
#include "engine/device/Preferences.h"
#include "engine/device/Screen.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/player/InputPlayer.h"

namespace lumora {

using namespace engine;

GameHost::GameHost(HostOptions given) : options(std::move(given)) {
    RegisterGameTypes();
    Application::Configure(options.application);
    OpenPackage();
    SystemInfo::SetNetwork(options.network);
    SystemInfo::SetLanguageName(options.systemLanguage);
    Time::SetFrameStep(options.frameStep);
    Screen::SetSize(options.screenWidth, options.screenHeight);
    if (!options.inputFile.empty()) inputPlayer = std::make_unique<InputPlayer>(options.inputFile);

    Display::Open(options.display);
    Display::closeRequested.Connect(&Application::Quit);
    Display::hiddenChanged.Connect(&FrameLoop::SetPaused);
}

GameHost::~GameHost() {
    inputPlayer.reset();
    FrameLoop::Shutdown();
    // Comes last, so that preferences changed during the shutdown are saved too.
    Preferences::Save();
}

void GameHost::OpenPackage() {
    try {
        Resources::UseArchive(std::make_shared<BundleArchive>(ReadPackagedFile(Resources::FileName)));
        BuildSettings::FromPackage().Apply();
        // Loaded here as a test, so a package without its first scene fails in the constructor and
        // not in Run. The Error is caught just below and gains the package's path.
        if (!Resources::Load<SceneAsset>(ReStartLuaTool::LaunchScene)) {
            throw Error("it has no scene \"{}\"", ReStartLuaTool::LaunchScene);
        }
    } catch (const Error& error) {
        throw Error("cannot read the package {}: {}", Application::DataPath(), error.what());
    }
}

void GameHost::Run() {
    Scenes::Load(ReStartLuaTool::LaunchScene);
    while (!FrameLoop::IsQuitting() && (options.frameLimit == 0 || Time::FrameCount() < options.frameLimit)) {
        FrameLoop::RunFrame();
        WaitForNextFrame();
    }
}

void GameHost::WaitForNextFrame() {
    if (options.framesPerSecond == 0) return;
    const int rate =
        FrameLoop::TargetFrameRate() > 0 ? FrameLoop::TargetFrameRate() : options.framesPerSecond;
    const double now = Time::RealNow();
    // At 60 frames a second, a frame due at 10.000 puts the next at about 10.017. If it is already
    // 10.050, that becomes the new due time and the wait is zero, so lost time is not made up by a
    // burst of short frames.
    frameDue = std::max(frameDue + 1.0 / rate, now);
    Time::Sleep(frameDue - now);
}

}  // namespace lumora
