#pragma once

#include <string>

#include "engine/device/Application.h"

// Where resource files lie. Each folder ends in "/", so a folder and a path of an asset list give a location.

namespace lumora {

/// "AssetBundles/Android/", "AssetBundles/IOS/" or "AssetBundles/Windows/": the same below the content
/// server's address, the package's read-only folder and the persistent data folder.
std::string BundleFolder(engine::Platform platform = engine::Application::CurrentPlatform());

/// The resource files in the package, as a location that `engine::ReadLocation` and web requests read.
std::string PackagedBundleRoot();

/// Where the bundle lookup expects downloaded files.
std::string DownloadRoot();

/// Where updates are written: `DownloadRoot`, but a Windows micro client keeps them beside the program.
std::string CacheRoot();

}  // namespace lumora
