/*
 * Keeps the running program's platform, version and folders in one process-wide record, which
 * `Configure` replaces as a whole and the getters read. `DataPath`, `Version` and
 * `PersistentDataPath` return references into that record, so a later `Configure` changes what
 * they refer to. The read-only folder is not stored but put together from the platform and the
 * data path on each call.
 */
#include "engine/device/Application.h"

#include "engine/base/Files.h"
#include "engine/base/Immortal.h"
#include "engine/scene/FrameLoop.h"

namespace engine {
namespace {

struct State {
    Platform platform = Platform::Android;
    std::string version = ApplicationSetup().version;
    std::string dataPath;
    std::string persistentDataPath;
};

State& Current() {
    return Immortal<State>();
}

std::string Absolute(const std::filesystem::path& path) {
    if (path.empty()) return {};
    // A trailing slash survives normalising and leaves the file name empty: "/data/game/" has
    // none, so its parent path, "/data/game", is used instead.
    const auto normal = std::filesystem::absolute(path).lexically_normal();
    return (normal.has_filename() ? normal : normal.parent_path()).generic_string();
}

}  // namespace

void Application::Configure(const ApplicationSetup& setup) {
    CreateFolder(setup.dataFolder);
    Current() = {setup.platform, setup.version, Absolute(setup.package), Absolute(setup.dataFolder)};
}

Platform Application::CurrentPlatform() {
    return Current().platform;
}

const std::string& Application::Version() {
    return Current().version;
}

const std::string& Application::DataPath() {
    return Current().dataPath;
}

std::string Application::PackageFolder() {
    const std::string root =
        CurrentPlatform() == Platform::Android ? "jar:file://" + DataPath() + "!" : DataPath();
    return root + "/" + PackageFolderName(CurrentPlatform());
}

const std::string& Application::PersistentDataPath() {
    return Current().persistentDataPath;
}

void Application::Quit() {
    FrameLoop::Quit();
}

std::string PackageFolderName(Platform platform) {
    if (platform == Platform::Android) return "assets";
    return platform == Platform::Ios ? "Raw" : "StreamingAssets";
}

}  // namespace engine
