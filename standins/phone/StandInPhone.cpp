#include "standins/phone/StandInPhone.h"

#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "engine/device/Application.h"
#include "engine/device/Locations.h"

namespace standin {

using namespace engine;

namespace {

/// The client asks for "AssetBundles/Android/..." on every platform, and means the package's own bundle
/// folder.
std::string NameOnThisPlatform(const std::string& name) {
    const Platform platform = Application::CurrentPlatform();
    if (platform == Platform::Android) return name;
    const char* folder = platform == Platform::Ios ? "AssetBundles/IOS/" : "AssetBundles/Windows/";
    return ReplaceAll(name, "AssetBundles/Android/", folder);
}

/// Null for a file that the package lacks.
JavaValue LoadPackagedFile(const Arguments& arguments) {
    const std::string name = NameOnThisPlatform(arguments.Text(0));
    if (!IsSafeRelativePath(name) || !PackagedFileExists(name)) return {};
    return JavaBytes{ReadPackagedFile(name)};
}

}  // namespace

StandInPhone& InstallStandInPhone() {
    static StandInPhone phone;
    phone.java->Class("com.talvik.pruo.LoadFile").Method("LoadAB", LoadPackagedFile);
    Java::Install(phone.java);
    Gallery::Install(phone.gallery);
    GameCenter::Install(phone.gameCenter);
    VoiceChat::Install(phone.voiceChat);
    Permissions::Install(phone.permissions);
    CrashReport::Install(phone.crashReport);
    return phone;
}

}  // namespace standin
