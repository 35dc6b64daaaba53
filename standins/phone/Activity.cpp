/*
 * Plays the Java side of the game's activity with functions that run on this computer. The
 * constructor publishes the object as the player class's current activity and then fills in its
 * methods, which read and write the public fields of Activity or ask the engine. Results that a
 * phone delivers later are sent as messages to a scene object. The methods hold the Activity and
 * the gallery by address, so both must stay in place for as long as the game can call them.
 */
#include "standins/phone/Activity.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <limits>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/device/Application.h"
#include "engine/device/Clipboard.h"
#include "engine/device/Screen.h"
#include "engine/device/SystemInfo.h"

namespace standin {

using namespace engine;

namespace {

// Receives both messages sent below, getPhoto_Callback and OnConfigurationChanged.
constexpr const char* LauncherObject = "MainScritp";

int FreeMegabytes() {
    std::error_code failure;
    const std::uintmax_t bytes = std::filesystem::space(Application::PersistentDataPath(), failure).available;
    // A failed query counts as no free space. Otherwise the shift turns bytes into whole
    // megabytes, so 5,368,709,120 bytes give 5120, and the limit keeps the result within an int.
    return failure ? 0
                   : static_cast<int>(std::min<std::uintmax_t>(bytes >> 20, std::numeric_limits<int>::max()));
}

std::string HardwareInfo() {
    return Json::Object({{"model", SystemInfo::DeviceModel()},
                         {"processor", SystemInfo::ProcessorType()},
                         {"cores", SystemInfo::ProcessorCount()},
                         {"memory", SystemInfo::MemoryMegabytes()}})
        .Dump();
}

// Runs on each getResources call, so new metrics carry the screen size of that moment.
JavaObject Resources() {
    const JavaObject metrics = StandInObject::Make("android.util.DisplayMetrics")
                                   ->SetField("widthPixels", Screen::Width())
                                   .SetField("heightPixels", Screen::Height())
                                   .Handle();
    return StandInObject::Make("android.content.res.Resources")
        ->Getter("getDisplayMetrics", metrics)
        .Handle();
}

JavaObject LaunchIntent() {
    // Shared by the two methods, which outlive this function; a local int would be gone when they
    // run.
    const auto flags = std::make_shared<int>(0);
    return StandInObject::Make("android.content.Intent")
        ->Method("setFlags", [flags](const Arguments& arguments) { *flags = arguments.Get<int>(0); })
        .Method("getFlags", [flags] { return *flags; })
        .Handle();
}

}  // namespace

Activity::Activity(StandInJava& java, const FolderGallery& gallery) {
    java.Class(Java::PlayerClass).SetField("currentActivity", object->Handle());
    DefineDeviceFunctions(gallery);
    DefineRestart(java);
}

void Activity::DefineDeviceFunctions(const FolderGallery& gallery) {
    // Fields are read when the game calls, so a changed batteryPercent or isFoldable shows in the
    // next answer. Both disk functions report the same figure, that of the data folder.
    object->Method("GetBattteryValue", [this] { return batteryPercent; })
        .Method("GetSDCardFreeDiskSpace", FreeMegabytes)
        .Method("GetRomFreeDiskSpace", FreeMegabytes)
        .Method("GetHardwareInfo", HardwareInfo)
        .Method("SetScreenBrightness",
                [this](const Arguments& arguments) { brightness = arguments.Get<float>(0); })
        .Method("GetScreenBrightness", [this] { return brightness; })
        .Method("GetSystemScreenBrightness", [this] { return systemBrightness; })
        .Method("isFoldable", [this] { return isFoldable; })
        .Method("getResources", Resources)
        .Method("CopyTextToClipboard",
                [](const Arguments& arguments) { Clipboard::SetText(arguments.Text(0)); })
        .Method("InstallAPK",
                [](const Arguments& arguments) {
                    Log::Warning("Only a phone can install {}", arguments.Text(0));
                })
        .Method("TakePhoto", [&gallery] {
            // Takes the first image of the gallery without asking for permission. An empty text
            // tells the game that there is no picture.
            const std::vector<std::string> photos = gallery.Find(MediaType::Image);
            Java::SendMessage(LauncherObject, "getPhoto_Callback", photos.empty() ? "" : photos.front());
        });
}

// Covers the calls of a restart: the game gets a launch intent, sets its flags, starts it, and
// then ends the process through finish or killProcess.
void Activity::DefineRestart(StandInJava& java) {
    const JavaObject packageManager = StandInObject::Make("android.content.pm.PackageManager")
                                          ->Method("getLaunchIntentForPackage", LaunchIntent)
                                          .Handle();
    object->Getter("getPackageManager", packageManager)
        .Getter("getPackageName", "lumora.game")
        .Method("startActivity",
                [this](const Arguments& arguments) {
                    // The flags are kept before the program quits, so they can still be checked.
                    // The argument must be an object with a getFlags method, as LaunchIntent makes
                    // it.
                    startedIntentFlags = arguments.Get<JavaObject>(0).Call<int>("getFlags");
                })
        .Method("finish", Application::Quit);
    java.Class("android.os.Process").Getter("myPid", getpid()).Method("killProcess", Application::Quit);
}

void Activity::ChangeConfiguration() const {
    Java::SendMessage(LauncherObject, "OnConfigurationChanged", "");
}

}  // namespace standin
