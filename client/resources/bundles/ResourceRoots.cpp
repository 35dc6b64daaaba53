#include "client/resources/bundles/ResourceRoots.h"

#include "client/core/settings/GameSetting.h"

namespace lumora {

using engine::Application;
using engine::Platform;

std::string BundleFolder(Platform platform) {
    if (platform == Platform::Android) return "AssetBundles/Android/";
    return platform == Platform::Ios ? "AssetBundles/IOS/" : "AssetBundles/Windows/";
}

std::string PackagedBundleRoot() {
    return Application::PackageFolder() + "/" + BundleFolder();
}

std::string DownloadRoot() {
    return Application::PersistentDataPath() + "/" + BundleFolder();
}

std::string CacheRoot() {
    if (Application::CurrentPlatform() == Platform::Windows && GameSetting::isMicroend) {
        return Application::DataPath() + "/StreamingAssets/AssetBundles/Download/";
    }
    return DownloadRoot();
}

}  // namespace lumora
