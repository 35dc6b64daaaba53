#include "client/core/util/FileUtils.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace lumora {

bool FileUtils::WriteFile(const std::string& filePath, std::string_view text) {
    return !text.empty() && WriteBytes(filePath, text);
}

bool FileUtils::WriteFile(const std::string& filePath, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes.append(line).append("\n");
    return WriteBytes(filePath, bytes);
}

bool FileUtils::WriteBytes(const std::string& filePath, std::string_view bytes) {
    if (filePath.empty()) return false;
    try {
        engine::ReplaceFile(filePath, bytes);
        return true;
    } catch (const std::exception& failure) {
        engine::Log::Info("FileUtils.WriteFile is Error : {}", failure.what());
        return false;
    }
}

void FileUtils::DeleteDirectory(const std::string& path) {
    std::error_code ignored;
    if (engine::FolderExists(path)) std::filesystem::remove_all(path, ignored);
}

std::optional<std::string> FileUtils::GetFilesByDirectory(const std::string& path, std::string_view type) {
    if (!engine::FolderExists(path)) return std::nullopt;
    auto files = engine::ListFiles(path);
    std::erase_if(files, [&](const std::string& file) {
        return !engine::MatchesWildcard(std::filesystem::path(file).filename().string(), type);
    });
    return engine::Join(files, "&");
}

}  // namespace lumora
