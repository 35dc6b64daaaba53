#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// The platform that the engine reports, which decides the layout of the package.
enum class Platform { Android, Ios, Windows };

struct ApplicationSetup {
    Platform platform = Platform::Android;
    std::filesystem::path package;     ///< A ZIP file on Android, a folder elsewhere.
    std::filesystem::path dataFolder;  ///< Where the game may write.
    std::string version = "1.0";
};

/// The running program and its folders. Paths are absolute, use "/" and do not end in one. They are empty
/// until `Configure`, which comes before any other thread starts; after it any thread may read them.
class Application {
public:
    /// Makes the data folder when it is missing, and throws when that fails.
    static void Configure(const ApplicationSetup& setup);

    static Platform CurrentPlatform();
    static const std::string& Version();

    /// The application data folder: the package itself.
    static const std::string& DataPath();

    /// The package's read-only folder, as a location for `ReadLocation` and web requests:
    /// "jar:file://PACKAGE!/assets" on Android, "PACKAGE/Raw" on iOS, "PACKAGE/StreamingAssets" on Windows.
    static std::string PackageFolder();

    /// The persistent data folder.
    static const std::string& PersistentDataPath();

    /// Asks for an orderly end after the current frame. Safe from any thread and from a signal handler.
    static void Quit();
};

/// The read-only folder's name inside a package: "assets", "Raw" or "StreamingAssets".
std::string PackageFolderName(Platform platform);

}  // namespace engine
