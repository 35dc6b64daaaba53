/*
 * Turns a location string into a `Place`, then checks or reads it from the disk or from inside a
 * ZIP archive. `Resolve` chooses between the spelling as written and the percent-decoded one, and
 * both the existence check and the read go through it, so they agree on what a location means.
 * Packaged files take the same path after the package folder is put in front. The one state shared
 * between calls is the cached archive, guarded by its mutex.
 */
#include "engine/device/Locations.h"

#include <mutex>
#include <optional>

#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Immortal.h"
#include "engine/base/Text.h"
#include "engine/base/Zip.h"
#include "engine/device/Application.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view archiveScheme = "jar:file://";
constexpr std::string_view fileScheme = "file://";

// Without `entry` this is a file on disk; with it, `file` is the archive and `entry` the name
// inside it.
struct Place {
    fs::path file;
    std::optional<std::string> entry;
};

/// Keeps the latest archive open: it is nearly always the package, whose table is too long to read per file.
ZipReader OpenArchive(const fs::path& path) {
    struct Opened {
        fs::path path;
        fs::file_time_type time;
        std::uintmax_t size;
        ZipReader reader;
    };
    struct Cache {
        std::mutex mutex;
        std::optional<Opened> latest;
    };
    auto& [mutex, latest] = Immortal<Cache>();

    std::error_code ignored;
    // Time and size are taken before the archive is opened. If it is replaced in between, the
    // cache holds the older values and the next call opens it again.
    const auto time = fs::last_write_time(path, ignored);
    const auto size = fs::file_size(path, ignored);
    // Held while opening as well, so threads that want the same archive wait for one reader
    // instead of each reading the table.
    const std::lock_guard lock(mutex);
    if (!latest || latest->path != path || latest->time != time || latest->size != size) {
        // The new value is built before it is assigned, so a failure to open leaves the earlier
        // archive cached.
        latest = Opened{path, time, size, ZipReader::FromFile(path)};
    }
    // Returned by value, made while the lock is held, so another thread may replace `latest`
    // afterwards.
    return latest->reader;
}

bool HasScheme(std::string_view location, std::string_view scheme) {
    // `substr` stops at the end of a location shorter than the scheme, which then compares as
    // different.
    return EqualsIgnoreCase(location.substr(0, scheme.size()), scheme);
}

Place Parse(std::string_view location) {
    if (HasScheme(location, fileScheme)) return {location.substr(fileScheme.size()), std::nullopt};
    if (!HasScheme(location, archiveScheme)) return {location, std::nullopt};

    location.remove_prefix(archiveScheme.size());
    // The archive's own path may hold a "!" too; the one that counts follows a file.
    for (auto mark = location.find('!'); mark != location.npos; mark = location.find('!', mark + 1)) {
        const fs::path archive = location.substr(0, mark);
        if (!FileExists(archive)) continue;
        return {archive,
                fs::path(location.substr(mark + 1)).lexically_normal().relative_path().generic_string()};
    }
    return {location, std::nullopt};
}

bool Exists(const Place& place) {
    if (!place.entry) return FileExists(place.file);
    try {
        // A name that ends in a slash stands for a folder in a ZIP file, so it does not count as a
        // file.
        return !place.entry->ends_with('/') && OpenArchive(place.file).Contains(*place.entry);
    } catch (const Error&) {
        return false;
    }
}

Place Resolve(std::string_view location) {
    Place written = Parse(location);
    // The written form wins when it exists, so a file really named "a%20b" stays reachable. If
    // neither form exists the written one is returned, and a failing read then concerns the name
    // the caller gave.
    if (!Contains(location, "%") || Exists(written)) return written;
    Place decoded = Parse(PercentDecode(location));
    return Exists(decoded) ? decoded : written;
}

std::string PackagedLocation(std::string_view name) {
    return fmt::format("{}/{}", Application::PackageFolder(), name);
}

}  // namespace

bool IsLocalLocation(std::string_view location) {
    const auto schemeEnd = location.find("://");
    const bool hasScheme = schemeEnd != location.npos && schemeEnd < location.find('/');
    return !hasScheme || HasScheme(location, fileScheme) || HasScheme(location, archiveScheme);
}

bool LocationExists(std::string_view location) {
    return Exists(Resolve(location));
}

std::string ReadLocation(std::string_view location) {
    const Place place = Resolve(location);
    return place.entry ? OpenArchive(place.file).Read(*place.entry) : ReadFile(place.file);
}

bool PackagedFileExists(std::string_view name) {
    return LocationExists(PackagedLocation(name));
}

std::string ReadPackagedFile(std::string_view name) {
    return ReadLocation(PackagedLocation(name));
}

}  // namespace engine
