#pragma once

#include <cstddef>
#include <string>

namespace engine {

/// The numbers are those of the publisher's language maps.
enum class SystemLanguage {
    Unknown = -1,
    Chinese = 6,
    English = 10,
    French = 14,
    German = 15,
    Portuguese = 28,
    Russian = 30,
    Spanish = 34,
    Turkish = 37,
    ChineseSimplified = 40,
};

/// The enumerator's name, or the number for a value without one.
std::string NameOf(SystemLanguage language);

enum class NetworkKind { None, Mobile, Wifi };

/// What the device reports about itself. The setters are for the command line and for tests. Main thread
/// only, but for the network.
class SystemInfo {
public:
    /// Any name may be set ("ChineseSimplified" at first); `Language` is Unknown for one that has no number.
    static const std::string& LanguageName();
    static void SetLanguageName(std::string name);
    static SystemLanguage Language();

    static NetworkKind Network();
    static void SetNetwork(NetworkKind network);

    static const std::string& DeviceModel();
    static void SetDeviceModel(std::string model);

    /// 32 hexadecimal digits that stay the same on one device.
    static std::string DeviceId();

    /// Name and release, such as "Linux 6.1.0".
    static std::string OperatingSystem();

    /// "major.minor".
    static std::string OperatingSystemVersion();

    static std::string ProcessorType();
    static int ProcessorCount();
    static int MemoryMegabytes();

    /// What this process has allocated and not freed.
    static std::size_t UsedHeapBytes();
    /// What the allocator has taken from the system, used or not.
    static std::size_t ReservedHeapBytes();
    /// The physical memory that this process occupies.
    static std::size_t ResidentBytes();
};

}  // namespace engine
