/*
 * Answers questions about the device from the kernel, /proc, /sys and the C library. Language,
 * model and network are kept values that start with a default or a detected one and can be
 * replaced; the rest is queried on each call. Files that are missing read as empty, and the text
 * queries then fall back to what `uname` reports.
 */
#include "engine/device/SystemInfo.h"

#include <malloc.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <atomic>
#include <fstream>

#include "engine/base/Hashes.h"
#include "engine/base/Text.h"

namespace engine {
namespace {

// Searched in both directions, by `NameOf` and by `Language`, so values and names must each stay
// unique.
constexpr std::pair<SystemLanguage, std::string_view> languageNames[] = {
    {SystemLanguage::Unknown, "Unknown"}, {SystemLanguage::Chinese, "Chinese"},
    {SystemLanguage::English, "English"}, {SystemLanguage::French, "French"},
    {SystemLanguage::German, "German"},   {SystemLanguage::Portuguese, "Portuguese"},
    {SystemLanguage::Russian, "Russian"}, {SystemLanguage::Spanish, "Spanish"},
    {SystemLanguage::Turkish, "Turkish"}, {SystemLanguage::ChineseSimplified, "ChineseSimplified"},
};

constexpr long bytesPerMegabyte = 1024L * 1024;

// Atomic because the network may be read and set from different threads, unlike the language and
// the model.
std::atomic<NetworkKind> currentNetwork = NetworkKind::Wifi;

utsname Kernel() {
    // Zeroed first, so the names are empty strings if the call fails.
    utsname names{};
    ::uname(&names);
    return names;
}

/// The first line of a system file that starts with `prefix`; empty when there is none.
std::string FindLine(const char* path, std::string_view prefix = {}) {
    // A file that cannot be opened ends the loop at once. With the default empty prefix the first
    // line matches, whatever it holds.
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with(prefix)) return line;
    }
    return {};
}

// Gives out the string itself, so the getter and the setter share it. It is made on first use,
// which avoids depending on the order in which statics are initialised.
std::string& CurrentLanguageName() {
    static std::string name = NameOf(SystemLanguage::ChineseSimplified);
    return name;
}

std::string& CurrentModel() {
    // The lambda runs once, on first use. Without a product name the model is the system and
    // machine, such as "Linux x86_64".
    static std::string model = [] {
        const std::string product = FindLine("/sys/class/dmi/id/product_name");
        return product.empty() ? fmt::format("{} {}", Kernel().sysname, Kernel().machine) : product;
    }();
    return model;
}

}  // namespace

std::string NameOf(SystemLanguage language) {
    for (const auto& [value, name] : languageNames) {
        if (value == language) return std::string(name);
    }
    return std::to_string(static_cast<int>(language));
}

const std::string& SystemInfo::LanguageName() {
    return CurrentLanguageName();
}

void SystemInfo::SetLanguageName(std::string name) {
    CurrentLanguageName() = std::move(name);
}

SystemLanguage SystemInfo::Language() {
    for (const auto& [value, name] : languageNames) {
        if (name == LanguageName()) return value;
    }
    return SystemLanguage::Unknown;
}

NetworkKind SystemInfo::Network() {
    return currentNetwork;
}

void SystemInfo::SetNetwork(NetworkKind network) {
    currentNetwork = network;
}

const std::string& SystemInfo::DeviceModel() {
    return CurrentModel();
}

void SystemInfo::SetDeviceModel(std::string model) {
    CurrentModel() = std::move(model);
}

std::string SystemInfo::DeviceId() {
    // The machine's own id must not leave it, so only a hash that is specific to this program does.
    const std::string machine = FindLine("/etc/machine-id");
    // The host name stands in when there is no machine id, so in that case renaming the host
    // changes the result. Changing the prefix changes the id of every device.
    return Md5Hex("lumora:" + (machine.empty() ? std::string(Kernel().nodename) : machine));
}

std::string SystemInfo::OperatingSystem() {
    return fmt::format("{} {}", Kernel().sysname, Kernel().release);
}

std::string SystemInfo::OperatingSystemVersion() {
    const std::string release = Kernel().release;
    // "6.1.0-13-amd64" is cut at the first character that is neither digit nor dot, giving "6.1.0"
    // and then 6, 1 and 0. The resize keeps two parts, "6.1", or pads a lone "6" to "6.0".
    auto numbers = Split(release.substr(0, release.find_first_not_of("0123456789.")), '.');
    numbers.resize(2, "0");
    return Join(numbers, ".");
}

std::string SystemInfo::ProcessorType() {
    const std::string line = FindLine("/proc/cpuinfo", "model name");
    // The text after the colon is the name. Some processors have no such line, and then the
    // machine type is returned.
    return line.empty() ? std::string(Kernel().machine) : std::string(Trim(line.substr(line.find(':') + 1)));
}

int SystemInfo::ProcessorCount() {
    return static_cast<int>(::sysconf(_SC_NPROCESSORS_ONLN));
}

int SystemInfo::MemoryMegabytes() {
    // Multiplied before dividing, so no part of a megabyte is lost per page: 2097152 pages of 4096
    // bytes give 8192.
    return static_cast<int>(::sysconf(_SC_PHYS_PAGES) * ::sysconf(_SC_PAGESIZE) / bytesPerMegabyte);
}

std::size_t SystemInfo::UsedHeapBytes() {
    const auto heap = ::mallinfo2();
    // Large blocks that are mapped on their own are not part of `uordblks`, so `hblkhd` is added;
    // `ReservedHeapBytes` adds it to `arena` for the same reason.
    return heap.uordblks + heap.hblkhd;
}

std::size_t SystemInfo::ReservedHeapBytes() {
    const auto heap = ::mallinfo2();
    return heap.arena + heap.hblkhd;
}

std::size_t SystemInfo::ResidentBytes() {
    std::size_t mappedPages = 0;
    std::size_t residentPages = 0;
    // The file begins with the total and the resident size, both in pages. The first is read only
    // to get past it, and a failed read leaves a result of 0.
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * ::sysconf(_SC_PAGESIZE);
}

}  // namespace engine
