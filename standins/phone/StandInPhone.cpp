#include "standins/phone/StandInPhone.h"

#include "engine/base/Files.h"
#include "engine/device/Locations.h"

namespace standin {

using namespace engine;

namespace {

/// Null for a file that the package lacks.
JavaValue LoadPackagedFile(const Arguments& arguments) {
    const std::string name = arguments.Text(0);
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
