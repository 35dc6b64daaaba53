#pragma once

#include <string>

namespace engine {

/// Small integers and texts that outlast the process, kept in "preferences.txt" in the persistent data
/// folder. A key holds one kind of value; reading it as the other gives the fallback. Main thread only.
class Preferences {
public:
    static bool HasKey(const std::string& key);
    static int GetInt(const std::string& key, int fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = {});

    static void SetInt(const std::string& key, int value);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    /// Replaces the file in one step when something has changed; the program calls it once more as it ends. A
    /// failure is logged and leaves the changes for the next try. Without a data folder nothing is written.
    static void Save();
};

}  // namespace engine
