/*
 * Registers the device classes for scripts and ties input to the frame loop. `RegisterDeviceTypes`
 * is the entry point: it has the scene types registered first, then the enums and classes of this
 * folder, and finally connects the input handlers. Each describing function lists the script names
 * of one class, and what it does not list is not described by it.
 */
#include "engine/device/Types.h"

#include "engine/device/Application.h"
#include "engine/device/Clipboard.h"
#include "engine/device/Display.h"
#include "engine/device/Input.h"
#include "engine/device/InputTypes.h"
#include "engine/device/Preferences.h"
#include "engine/device/Screen.h"
#include "engine/device/SystemInfo.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Types.h"

namespace engine {
namespace {

// The paths, version and platform have getters only, so scripts can read them but not set them
// through these properties.
void DescribeApplication(TypeBuilder<Application>& type) {
    type.StaticProperty("platform", &Application::CurrentPlatform)
        .StaticProperty("version", &Application::Version)
        .StaticProperty("dataPath", &Application::DataPath)
        .StaticProperty("packageFolder", &Application::PackageFolder)
        .StaticProperty("persistentDataPath", &Application::PersistentDataPath)
        .StaticMethod("Quit", &Application::Quit);
}

// The setters of `SystemInfo` are not listed, so these are read-only for scripts. The language is
// offered twice: as an enum value, which is Unknown for a name outside the table, and as the name
// itself, which may be any text.
void DescribeSystemInfo(TypeBuilder<SystemInfo>& type) {
    type.StaticProperty("language", &SystemInfo::Language)
        .StaticProperty("languageName", &SystemInfo::LanguageName)
        .StaticProperty("network", &SystemInfo::Network)
        .StaticProperty("deviceModel", &SystemInfo::DeviceModel)
        .StaticProperty("deviceId", &SystemInfo::DeviceId)
        .StaticProperty("operatingSystem", &SystemInfo::OperatingSystem)
        .StaticProperty("processorType", &SystemInfo::ProcessorType)
        .StaticProperty("processorCount", &SystemInfo::ProcessorCount)
        .StaticProperty("memoryMegabytes", &SystemInfo::MemoryMegabytes);
}

// The braces hold default arguments for the script side. Defaults in a C++ declaration are not
// part of a function pointer's type, so they have to be repeated here and kept equal to those in
// the header.
void DescribePreferences(TypeBuilder<Preferences>& type) {
    type.StaticMethod("HasKey", &Preferences::HasKey)
        .StaticMethod("GetInt", &Preferences::GetInt, {0})
        .StaticMethod("GetString", &Preferences::GetString, {""})
        .StaticMethod("SetInt", &Preferences::SetInt)
        .StaticMethod("SetString", &Preferences::SetString)
        .StaticMethod("DeleteKey", &Preferences::DeleteKey)
        .StaticMethod("DeleteAll", &Preferences::DeleteAll)
        .StaticMethod("Save", &Preferences::Save);
}

// The `using enum` stays inside the function, so the short enumerator names do not spread through
// the file.
void RegisterScreen() {
    using enum ScreenOrientation;
    RegisterEnum<ScreenOrientation>("Engine.ScreenOrientation", {{"Portrait", Portrait},
                                                                 {"PortraitUpsideDown", PortraitUpsideDown},
                                                                 {"LandscapeLeft", LandscapeLeft},
                                                                 {"LandscapeRight", LandscapeRight},
                                                                 {"AutoRotation", AutoRotation}});
    // No describing function is passed, unlike for `Application`; `Screen` has a static `Describe`
    // of its own that lists its members.
    RegisterType<Screen>("Engine.Screen");
}

void RegisterSystemLanguages() {
    using enum SystemLanguage;
    // These names repeat the table that `NameOf` searches, so a new language has to be added to
    // the enum, to that table and here. `UnnamedValues::Taken` is passed for this enum alone;
    // `NameOf` likewise accepts values without an enumerator and gives their number.
    RegisterEnum<SystemLanguage>("Engine.SystemLanguage",
                                 {{"Unknown", Unknown},
                                  {"Chinese", Chinese},
                                  {"English", English},
                                  {"French", French},
                                  {"German", German},
                                  {"Portuguese", Portuguese},
                                  {"Russian", Russian},
                                  {"Spanish", Spanish},
                                  {"Turkish", Turkish},
                                  {"ChineseSimplified", ChineseSimplified}},
                                 UnnamedValues::Taken);
}

}  // namespace

void RegisterDeviceTypes() {
    static bool registered = false;
    // The flag is set before any work is done, so a repeated call, even one made during
    // registration, returns at once and the frame handlers are not connected a second time. It
    // also stays set if something below throws, so registration is not tried again.
    if (std::exchange(registered, true)) return;
    RegisterSceneTypes();
    // Registered along with the other enums before `Application`, which has a `platform` property.
    RegisterEnum<Platform>(
        "Engine.Platform",
        {{"Android", Platform::Android}, {"Ios", Platform::Ios}, {"Windows", Platform::Windows}});
    RegisterEnum<NetworkKind>(
        "Engine.NetworkKind",
        {{"None", NetworkKind::None}, {"Mobile", NetworkKind::Mobile}, {"Wifi", NetworkKind::Wifi}});
    RegisterSystemLanguages();
    RegisterType<Application>("Engine.Application", DescribeApplication);
    RegisterType<SystemInfo>("Engine.SystemInfo", DescribeSystemInfo);
    RegisterScreen();
    RegisterType<Clipboard>("Engine.Clipboard");
    RegisterType<Preferences>("Engine.Preferences", DescribePreferences);
    RegisterInputTypes();

    // Both handlers join the same phase, with event polling connected ahead of the start of the
    // input frame. Keep this order when adding another input handler here.
    FrameLoop::Phase(FramePhase::Input).Connect(Display::PollEvents);
    FrameLoop::Phase(FramePhase::Input).Connect(Input::BeginFrame);
}

}  // namespace engine
