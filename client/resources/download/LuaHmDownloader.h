#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "client/resources/download/FileRequestCallback.h"
#include "engine/reflect/Object.h"

namespace lumora {

/// One download of the scripts through the phone vendor's service. They poll it, compare `fileMd5` with what
/// they expect, and then have the file moved into place. Main thread only; the service's thread publishes the
/// status.
class LuaHmDownloader {
public:
    /// The fields that the service's thread reads or writes.
    struct Status {
        std::string tempSavePath;
        bool isCompareMd5 = false;
        bool isDone = false;
        bool isError = false;
        std::string errorMsg;
        int responseCode = -1;  ///< The service's code for a failure.
        float progress = 0;
        std::int64_t curDownloadSize = 0;
        std::string fileMd5;
    };

    static void Describe(engine::TypeBuilder<LuaHmDownloader>& type);

    LuaHmDownloader(std::string url, const std::string& savePath, std::string md5, bool isCompareMd5,
                    int timeout);

    std::string url;
    std::string savePath;
    std::string md5;  ///< Only kept for the script, as is `timeout`.
    int timeout;

    Status CurrentStatus() const;
    std::int64_t GetCurDownloadSize() const { return CurrentStatus().curDownloadSize; }

    void StartDownload();
    void StopDownload();
    /// A failure leaves the old file and shows in the status.
    void MoveTempFile();
    /// Resets the status and ignores whatever the service still sends. The object cannot run again.
    void Dispose();

private:
    /// Shared with the service's callback, which may outlive this object.
    class Board;

    template <auto Field>
    static void DescribeStatus(engine::TypeBuilder<LuaHmDownloader>& type, std::string_view name);

    std::shared_ptr<Board> board;
    std::optional<vendor::GetRequest> getRequest;
    std::shared_ptr<HMDownloadCallback> hmdownloadcallback = std::make_shared<HMDownloadCallback>();
};

}  // namespace lumora
