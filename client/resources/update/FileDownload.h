#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "client/resources/bundles/AssetLists.h"

namespace lumora {

/// The local time as "yyyyMMddHHmmss": the query that keeps caches from answering for the version file.
std::string VersionFileQuery();

struct FileDigest {
    std::string md5;
    std::int64_t length = -1;
};

/// Reads the file as a stream. One that cannot be read has the empty MD5 and the length -1. Any thread may
/// call it.
FileDigest GetMd5(const std::string& filePath);
bool CheckDataValid(const AssetUpdateInfo& assetData, const std::string& filePath);

/// Deletes a file when it is there, and logs a failure.
void DeleteAsset(const std::string& path);

/// One try at bringing one file of an update to its temporary path. Its owner polls it on the main thread,
/// whichever thread the bytes arrive on. Destroying it stops the transfer.
class FileDownload {
public:
    enum class Status { Running, Arrived, BadStatus, Failed, TimedOut };

    FileDownload(AssetUpdateInfo entry, int failedTries, const std::string& serverRoot,
                 const std::string& cacheRoot);
    FileDownload(const FileDownload&) = delete;
    FileDownload& operator=(const FileDownload&) = delete;
    ~FileDownload();

    const AssetUpdateInfo assetData;
    const std::int64_t size;
    const int count;  ///< The failed tries before this one.
    const std::string downPath;
    const std::string savePath;
    const std::string saveTempPath;
    std::int64_t currDownloadSize = 0;  ///< The bytes that the owner has counted.

    /// One of these starts it: through the web request manager, or through the phone vendor's service.
    void WebDownloadAssetBundle();
    void HMDownloadAssetBundle();

    Status CurrentStatus() const;
    std::int64_t ArrivedBytes() const;
    /// The report of a try that has ended otherwise than `Arrived`.
    std::string FailureReport() const;
    std::string MismatchReport() const;

private:
    class State;

    std::shared_ptr<State> state;
    std::function<void()> stop;
};

}  // namespace lumora
