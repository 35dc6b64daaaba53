#include "client/resources/download/DownloadSupport.h"

#include <filesystem>

namespace lumora {

using namespace engine;

std::shared_ptr<WebRequest> NewRequest(const std::string& url, const std::optional<WebForm>& form) {
    return form ? WebRequest::Post(url, *form) : WebRequest::Get(url);
}

void LogFailedDownload(const std::string& url, const std::string& error, std::int64_t code) {
    Log::Info("下载资源（{}）失败:  {}, responseCode : {}", url, error, code);
}

void DeleteQuietly(const std::string& path) {
    std::error_code ignored;
    if (FileExists(path)) std::filesystem::remove(path, ignored);
}

FileWriter OpenAfresh(const std::string& path) {
    DeleteQuietly(path);
    CreateFolder(std::filesystem::path(path).parent_path());
    return FileWriter(path);
}

}  // namespace lumora
