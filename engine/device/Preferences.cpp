/*
 * Keeps the preferences in memory and writes them to disk only in `Save`. Every call goes through
 * `Current`, which loads the file on first use of a data folder; reads then look in the map, and
 * writes go through `SettingsToChange`, which also marks the store as changed. `Save` writes the
 * whole map and clears that mark.
 */
#include "engine/device/Preferences.h"

#include <map>
#include <variant>

#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/device/Application.h"

namespace engine {
namespace {

using Setting = std::variant<int, std::string>;

/// The file has one line for each key: "int KEY NUMBER" or "text KEY TEXT". Keys and texts are
/// percent-encoded, so any bytes survive and a damaged line costs only itself.
struct Store {
    // The folder the settings were loaded from; empty means that they live in memory only.
    std::string folder;
    std::map<std::string, Setting> settings;
    // True while the map may differ from the file. Loading leaves it false.
    bool changed = false;

    std::filesystem::path File() const { return std::filesystem::path(folder) / "preferences.txt"; }

    void Load() {
        if (folder.empty() || !FileExists(File())) return;
        try {
            for (const std::string& line : Split(ReadFile(File()), '\n')) {
                // The newline that ends the file leaves an empty last piece, which is no damage
                // and is skipped.
                if (!line.empty() && !LoadLine(Split(line, ' ')))
                    Log::Warning("a line of {} is damaged", File().string());
            }
        } catch (const Error& error) {
            Log::Error(error.what());
        }
    }

    bool LoadLine(const std::vector<std::string>& words) {
        // Encoding keeps spaces out of keys and texts, so a whole line splits into exactly three
        // words.
        if (words.size() != 3) return false;
        if (words[0] == "text") {
            settings[PercentDecode(words[1])] = PercentDecode(words[2]);
            return true;
        }
        // An unknown first word is treated like a bad number: nothing is stored and the caller
        // logs the line. When a key occurs twice, the later line wins.
        const auto number = words[0] == "int" ? ParseInt(words[2]) : std::nullopt;
        if (number) settings[PercentDecode(words[1])] = *number;
        return number.has_value();
    }

    // The map is sorted, so the same settings give the same file. A key "level" set to 3 becomes
    // "int level 3".
    std::string Lines() const {
        std::string lines;
        for (const auto& [key, setting] : settings) {
            if (const int* number = std::get_if<int>(&setting)) {
                lines += fmt::format("int {} {}\n", PercentEncode(key), *number);
            } else {
                lines += fmt::format("text {} {}\n", PercentEncode(key),
                                     PercentEncode(std::get<std::string>(setting)));
            }
        }
        return lines;
    }
};

Store& Current() {
    static Store store;
    // Compared on each call because the data path can be set after the first use. A new path
    // replaces the whole store, unsaved changes included, so call `Save` before switching.
    if (store.folder != Application::PersistentDataPath()) {
        store = Store();
        store.folder = Application::PersistentDataPath();
        store.Load();
    }
    return store;
}

std::map<std::string, Setting>& SettingsToChange() {
    // Set before the caller touches the map, and even if the value turns out the same or the
    // erased key was absent; the cost is one extra write.
    Current().changed = true;
    return Current().settings;
}

// `Kind` follows from the fallback and must be one of the variant's two types. `std::get_if` gives
// null for the other type, so a number read as text yields the fallback and no exception.
template <class Kind>
Kind Get(const std::string& key, const Kind& fallback) {
    const auto& settings = Current().settings;
    const auto found = settings.find(key);
    const Kind* value = found == settings.end() ? nullptr : std::get_if<Kind>(&found->second);
    return value ? *value : fallback;
}

}  // namespace

bool Preferences::HasKey(const std::string& key) {
    return Current().settings.contains(key);
}

int Preferences::GetInt(const std::string& key, int fallback) {
    return Get(key, fallback);
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
    return Get(key, fallback);
}

void Preferences::SetInt(const std::string& key, int value) {
    SettingsToChange()[key] = value;
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    SettingsToChange()[key] = value;
}

void Preferences::DeleteKey(const std::string& key) {
    SettingsToChange().erase(key);
}

void Preferences::DeleteAll() {
    SettingsToChange().clear();
}

void Preferences::Save() {
    Store& store = Current();
    if (!store.changed || store.folder.empty()) return;
    try {
        ReplaceFile(store.File(), store.Lines());
        // Reached only when `ReplaceFile` did not throw, so after a failure the next `Save` tries
        // again.
        store.changed = false;
    } catch (const Error& error) {
        Log::Error("the preferences are not saved: {}", error.what());
    }
}

}  // namespace engine
