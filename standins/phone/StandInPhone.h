#pragma once

#include <memory>

#include "standins/phone/Activity.h"
#include "standins/phone/FileCrashReport.h"
#include "standins/phone/FolderGallery.h"
#include "standins/phone/Keyboard.h"
#include "standins/phone/LocalGameCenter.h"
#include "standins/phone/LocalVoiceChat.h"
#include "standins/phone/PermissionDialogs.h"
#include "standins/phone/PublisherSdk.h"
#include "standins/phone/StandInJava.h"
#include "standins/phone/VendorDownloads.h"

namespace standin {

/// Everything that a phone and a publisher would put around the client. Tests reach in to make parts fail.
struct StandInPhone {
    std::shared_ptr<FolderGallery> gallery = std::make_shared<FolderGallery>();
    std::shared_ptr<LocalGameCenter> gameCenter = std::make_shared<LocalGameCenter>();
    std::shared_ptr<LocalVoiceChat> voiceChat = std::make_shared<LocalVoiceChat>();
    std::shared_ptr<PermissionDialogs> permissions = std::make_shared<PermissionDialogs>();
    std::shared_ptr<FileCrashReport> crashReport = std::make_shared<FileCrashReport>();

    std::shared_ptr<StandInJava> java = std::make_shared<StandInJava>();
    PublisherSdk sdk{*java};
    Activity activity{*java, *gallery};
    Keyboard keyboard{*java};
    VendorDownloads vendorDownloads{*java};
};

/// Installs the process's one stand-in phone as the Java side, packaged-file loader included, and as all the
/// services. Installing another `JavaBridge` afterwards replaces only the Java side.
StandInPhone& InstallStandInPhone();

}  // namespace standin
