#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

#include "client/resources/download/BufferPool.h"
#include "engine/reflect/Object.h"

namespace lumora {

/// Downloads one file on a thread of its own, through the target's path + ".temp". The scripts poll it and
/// compare its MD5 themselves. It runs once; destroying it ends the download.
class AssetBundleDownloader {
public:
    /// What `StartDownload` takes a copy of. Times are milliseconds.
    struct Settings {
        int Timeout = 120'000;
        int ReadWriteTimeout = 120'000;
        int BufferSize = DefaultDownloadBufferBytes;
        int ThreadPriority = 2;  ///< From 0, the lowest, to 4. The system may refuse those above 2.
        int ConnectionLimit = 100;
        int DownloadSpeedLimit = 0;  ///< The pause after each chunk.
        bool UseMD5Compare = true;   ///< Whether the MD5 is computed.
    };

    struct Status {
        std::int64_t DownloadedSize = 0;
        std::int64_t TotalSize = 0;  ///< -1 when the response gives none, which fails the download.
        float Progress = 0;
        bool isDone = false;
        int StatusCode = -1;  ///< 0 for success, an `engine::HttpFailure`, or still -1 after another failure.
        std::string ErrorMessage;
        std::string MD5;
    };

    static void Describe(engine::TypeBuilder<AssetBundleDownloader>& type);

    AssetBundleDownloader(std::string url, const std::string& savePath);

    Settings settings;

    Status CurrentStatus() const;
    /// Throws when the object has run or was disposed.
    void StartDownload();
    /// Ends the download at once. When it returns, no file is touched any more.
    void Dispose();

private:
    static constexpr const char* TempPrefix = ".temp";

    void Work(const Settings& chosen, const std::stop_token& stop);
    /// Fills the temporary file, and returns its MD5 when that is asked for.
    std::string Receive(const Settings& chosen, const std::stop_token& stop);
    void PublishSizes(std::int64_t downloaded, std::int64_t total);
    void PublishEnd(int code, const std::string& error, const std::string& md5);

    const std::string m_URL;
    const std::string m_SavePath;
    const std::string m_TempSavePath;
    mutable std::mutex mutex;
    Status status;
    std::jthread worker;
};

}  // namespace lumora
