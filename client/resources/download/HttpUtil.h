#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "client/resources/download/BufferPool.h"
#include "client/resources/download/ThreadCallBack.h"
#include "engine/net/HttpStream.h"
#include "engine/reflect/Object.h"

namespace lumora {

/// The scripts' downloader on the process's thread pool. It writes to the target's path + "_temp", reads one
/// buffer every 50 ms, and calls back through the pump of `WwwDownLoadFile`. Any thread may use it.
///
/// A code is 0 for success or an `engine::HttpFailure`, where 16 also stands for a wrong MD5 and a failed
/// file step.
class HttpUtil {
public:
    using ThreadCallBack = lumora::ThreadCallBack;
    using ByteDataStruct = ByteCacheStruct;

    struct DownLoadInfo {
        std::string StrFileName;
        std::string FileDownloadUrl;
        std::string md5;                            ///< Empty for no check.
        ThreadCallBack::Function AppendSizeNotify;  ///< Gets the bytes since its last call.
        ThreadCallBack::Function FinishCb;          ///< Gets the code.
    };

    static constexpr int connectionLimit = 100;
    static constexpr int buffSize = DefaultDownloadBufferBytes;

    static void Describe(engine::TypeBuilder<HttpUtil>& type);

    static inline std::atomic<int> TimeOut = 15'000;           ///< Milliseconds, until the response.
    static inline std::atomic<int> ReadWriteTimeOut = 30'000;  ///< Milliseconds, for each read.

    /// Setting the flag ends the downloads that were started so far, for good and without a report.
    static bool IsStop();
    static void SetIsStop(bool isStop);

    /// These two clear the stop flag and queue a download.
    static void ThreadDownloadFile(const std::string& strFileName, const std::string& fileDownloadUrl,
                                   ThreadCallBack::Function appendSizeNotify,
                                   ThreadCallBack::Function finishCb);
    static void NewThreadDownloadFile(const std::string& strFileName, const std::string& fileDownloadUrl,
                                      const std::string& md5, ThreadCallBack::Function appendSizeNotify,
                                      ThreadCallBack::Function finishCb);
    /// Sets the stop flag and drops the buffer pool.
    static void StopLuaDownloadThread();

    /// One whole download, on the calling thread.
    static void LuaDownloadFile(const DownLoadInfo& info);
    /// Streams the body into the file and returns the code. The record of a download that fails is dropped.
    static int ReceiveData(const std::string& url, const std::string& tempFilePath,
                           const std::shared_ptr<ThreadCallBack>& progressCallback);
    /// Installs the file unless its MD5 differs from one that is given. A failure leaves the target as it
    /// was.
    static bool SaveFileAndEqualsMD5(const std::string& tempFilePath, const std::string& saveFilePath,
                                     const std::string& md5);
    static void InitRequestInfo(engine::HttpStreamRequest& request);

    /// While the stop flag is set, the pool lends and keeps nothing.
    static std::shared_ptr<ByteDataStruct> PopByteData();
    static void PushByteData(const std::shared_ptr<ByteDataStruct>& byteData);

    /// Makes a record and queues it with the pump.
    static std::shared_ptr<ThreadCallBack> CreateThreadCallBack(int state, ThreadCallBack::Function callBack,
                                                                std::int64_t param);
    static void UpdateProgressCallback(const std::shared_ptr<ThreadCallBack>& progressCallback, int state,
                                       std::int64_t progress, bool isClear);

    /// Spelled as the scripts call it.
    static void FileDelelte(const std::string& fileName);
};

}  // namespace lumora
