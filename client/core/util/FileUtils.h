#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumora {

class FileUtils {
public:
    /// Each form writes the path with "_Temp" appended and renames that over the path, making missing
    /// folders, so a failure keeps the old file. It is logged and gives false; nothing throws. Any thread may
    /// write, but not two to the same path.
    ///
    /// The text form refuses the empty text. Bytes and lines may be empty, and each line gets a line feed.
    static bool WriteFile(const std::string& filePath, std::string_view text);
    static bool WriteFile(const std::string& filePath, const std::vector<std::string>& lines);
    static bool WriteBytes(const std::string& filePath, std::string_view bytes);

    /// Deletes a folder with all that is in it, as far as that can be done. No failure is reported.
    static void DeleteDirectory(const std::string& path);

    /// The relative paths of the files below `path` whose names match `type` ("*" and "?"), joined by "&".
    /// None when the folder does not exist.
    static std::optional<std::string> GetFilesByDirectory(const std::string& path, std::string_view type);
};

}  // namespace lumora
