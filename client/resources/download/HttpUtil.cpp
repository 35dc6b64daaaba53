#include "client/resources/download/HttpUtil.h"

#include "client/resources/download/DownloadSupport.h"
#include "client/resources/download/WwwDownLoadFile.h"
#include "engine/base/Hashes.h"
#include "engine/base/Immortal.h"
#include "engine/base/ThreadPool.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MainThreadOwned.h"

namespace lumora {

using namespace engine;
using std::chrono::milliseconds;

namespace {

constexpr milliseconds PauseAfterRead{50};
constexpr milliseconds PauseAfterQueueing{1};
constexpr int OtherFailure = static_cast<int>(HttpFailure::Unclassified);

struct SharedState {
    std::mutex _syncObjectLock;
    /// Clearing the stop flag puts a new source here, so the downloads that hold the old one stay stopped.
    std::stop_source stopSource;
    BufferPool curByteDataCache;
    int curByteDataCount = 0;  ///< Buffers made so far.
};

SharedState& Shared() {
    return Immortal<SharedState>();
}

std::stop_source CurrentStopSource() {
    const std::scoped_lock lock(Shared()._syncObjectLock);
    return Shared().stopSource;
}

/// A buffer that comes back from a stopped download is dropped, also when the flag has been cleared since.
void ReturnBuffer(const std::shared_ptr<ByteCacheStruct>& byteData, bool isStopped) {
    if (!byteData) return;
    SharedState& shared = Shared();
    std::unique_lock lock(shared._syncObjectLock);
    if (!isStopped && !shared.stopSource.stop_requested()) shared.curByteDataCache.Push(byteData);
    const int count = shared.curByteDataCount;
    lock.unlock();

    Log::Info("<color=#ff00ff>push byteData To {}</color>", count);
}

class BorrowedBuffer {
public:
    explicit BorrowedBuffer(std::stop_token stop) : stop(std::move(stop)) {}
    BorrowedBuffer(const BorrowedBuffer&) = delete;
    BorrowedBuffer& operator=(const BorrowedBuffer&) = delete;
    ~BorrowedBuffer() { ReturnBuffer(loan, stop.stop_requested()); }

    const std::shared_ptr<ByteCacheStruct> loan = HttpUtil::PopByteData();

private:
    std::stop_token stop;
};

/// Returns false when it was stopped.
bool StreamToFile(const std::string& url, const std::string& path,
                  const std::shared_ptr<ThreadCallBack>& progress, const std::stop_token& stop) {
    FileWriter file = OpenAfresh(path);
    HttpStreamRequest request{.url = url};
    HttpUtil::InitRequestInfo(request);
    HttpStream stream(request, stop);

    const BorrowedBuffer buffer(stop);
    if (!buffer.loan) return false;
    while (const std::size_t count = stream.Read(buffer.loan->byteCache)) {
        if (!SleepUnlessStopped(PauseAfterRead, stop)) return false;
        file.Write({buffer.loan->byteCache.data(), count});
        HttpUtil::UpdateProgressCallback(progress, ThreadCallBack::Repeating,
                                         static_cast<std::int64_t>(count), false);
    }
    file.Close();
    return !stop.stop_requested();
}

int Receive(const std::string& url, const std::string& path, const std::shared_ptr<ThreadCallBack>& progress,
            const std::stop_token& stop) {
    int code = OtherFailure;
    try {
        if (StreamToFile(url, path, progress, stop)) code = 0;
    } catch (const HttpError& failure) {
        if (!stop.stop_requested()) {
            code = static_cast<int>(failure.Failure());
            Log::Error("{} 下载出错：{}     :     {}", url, failure.what(), code);
        }
    } catch (const std::exception& failure) {
        Log::Error("{} 下载出错：{}", url, failure.what());
    }
    HttpUtil::UpdateProgressCallback(progress, ThreadCallBack::Final, 0, code != 0);
    return code;
}

void Download(const HttpUtil::DownLoadInfo& info, const std::stop_token& stop) {
    if (stop.stop_requested()) return;
    const auto progress = info.AppendSizeNotify ? HttpUtil::CreateThreadCallBack(ThreadCallBack::Waiting,
                                                                                 info.AppendSizeNotify, 0)
                                                : nullptr;
    const std::string tempPath = info.StrFileName + "_temp";
    int code = Receive(info.FileDownloadUrl, tempPath, progress, stop);
    if (stop.stop_requested()) return;
    if (code == 0 && !HttpUtil::SaveFileAndEqualsMD5(tempPath, info.StrFileName, info.md5))
        code = OtherFailure;
    if (info.FinishCb) HttpUtil::CreateThreadCallBack(ThreadCallBack::Final, info.FinishCb, code);
}

}  // namespace

void HttpUtil::Describe(TypeBuilder<HttpUtil>& type) {
    type.Constant("connectionLimit", connectionLimit)
        .Constant("buffSize", buffSize)
        .StaticProperty(
            "TimeOut", [] { return TimeOut.load(); }, [](int value) { TimeOut = value; })
        .StaticProperty(
            "ReadWriteTimeOut", [] { return ReadWriteTimeOut.load(); },
            [](int value) { ReadWriteTimeOut = value; })
        .StaticProperty("IsStop", &IsStop, &SetIsStop)
        .StaticMethod("ThreadDownloadFile", &ThreadDownloadFile)
        .StaticMethod("NewThreadDownloadFile", &NewThreadDownloadFile)
        .StaticMethod("StopLuaDownloadThread", &StopLuaDownloadThread)
        .StaticMethod("LuaDownloadFile", &LuaDownloadFile)
        .StaticMethod("ReceiveData", &ReceiveData)
        .StaticMethod("SaveFileAndEqualsMD5", &SaveFileAndEqualsMD5)
        .StaticMethod("InitRequestInfo", &InitRequestInfo)
        .StaticMethod("PopByteData", &PopByteData)
        .StaticMethod("PushByteData", &PushByteData)
        .StaticMethod("CreateThreadCallBack", &CreateThreadCallBack)
        .StaticMethod("UpdateProgressCallback", &UpdateProgressCallback, {false})
        .StaticMethod("FileDelelte", &FileDelelte);
}

bool HttpUtil::IsStop() {
    return CurrentStopSource().stop_requested();
}

void HttpUtil::SetIsStop(bool isStop) {
    const std::scoped_lock lock(Shared()._syncObjectLock);
    std::stop_source& source = Shared().stopSource;
    if (isStop) {
        source.request_stop();
    } else if (source.stop_requested()) {
        source = {};
    }
}

void HttpUtil::ThreadDownloadFile(const std::string& strFileName, const std::string& fileDownloadUrl,
                                  ThreadCallBack::Function appendSizeNotify,
                                  ThreadCallBack::Function finishCb) {
    NewThreadDownloadFile(strFileName, fileDownloadUrl, "", std::move(appendSizeNotify), std::move(finishCb));
}

void HttpUtil::NewThreadDownloadFile(const std::string& strFileName, const std::string& fileDownloadUrl,
                                     const std::string& md5, ThreadCallBack::Function appendSizeNotify,
                                     ThreadCallBack::Function finishCb) {
    SetIsStop(false);
    const auto info = MakeMainThreadOwned<DownLoadInfo>(strFileName, fileDownloadUrl, md5,
                                                        std::move(appendSizeNotify), std::move(finishCb));
    ThreadPool::Shared().Run([info, source = CurrentStopSource()](const std::stop_token& poolEnding) mutable {
        const std::stop_callback stopWithPool(poolEnding, [&] { source.request_stop(); });
        Download(*info, source.get_token());
    });
    std::this_thread::sleep_for(PauseAfterQueueing);
}

void HttpUtil::StopLuaDownloadThread() {
    Log::Info("清理下载线程======");
    SetIsStop(true);
    const std::scoped_lock lock(Shared()._syncObjectLock);
    Shared().curByteDataCache.Clear();
}

void HttpUtil::LuaDownloadFile(const DownLoadInfo& info) {
    Download(info, CurrentStopSource().get_token());
}

int HttpUtil::ReceiveData(const std::string& url, const std::string& tempFilePath,
                          const std::shared_ptr<ThreadCallBack>& progressCallback) {
    return Receive(url, tempFilePath, progressCallback, CurrentStopSource().get_token());
}

bool HttpUtil::SaveFileAndEqualsMD5(const std::string& tempFilePath, const std::string& saveFilePath,
                                    const std::string& md5) {
    if (!FileExists(tempFilePath)) return false;
    try {
        const std::string actual = md5.empty() ? md5 : Md5HexOfFile(tempFilePath);
        if (actual != md5) {
            DeleteFile(tempFilePath);
            Log::Error("assetMd5 no same :{},   md5: {}, curMd5: {}", saveFilePath, md5, actual);
            return false;
        }
        MoveFile(tempFilePath, saveFilePath);
        return true;
    } catch (const std::exception& failure) {
        Log::Error("saveFile or equals md5 is error: {}", failure.what());
        return false;
    }
}

void HttpUtil::InitRequestInfo(HttpStreamRequest& request) {
    request.keepAlive = false;
    request.useProxy = false;
    request.connectionLimit = connectionLimit;
    request.timeout = milliseconds(TimeOut.load());
    request.readTimeout = milliseconds(ReadWriteTimeOut.load());
}

std::shared_ptr<ByteCacheStruct> HttpUtil::PopByteData() {
    SharedState& shared = Shared();
    std::unique_lock lock(shared._syncObjectLock);
    if (shared.stopSource.stop_requested()) return nullptr;
    const int newNumber = shared.curByteDataCache.IsEmpty() ? ++shared.curByteDataCount : 0;
    auto loan = shared.curByteDataCache.Pop(buffSize);
    lock.unlock();

    if (newNumber != 0) Log::Info("<color=#00ff00>pop byteData in {}</color>", newNumber);
    return loan;
}

void HttpUtil::PushByteData(const std::shared_ptr<ByteCacheStruct>& byteData) {
    ReturnBuffer(byteData, false);
}

std::shared_ptr<ThreadCallBack> HttpUtil::CreateThreadCallBack(int state, ThreadCallBack::Function callBack,
                                                               std::int64_t param) {
    auto record =
        MakeMainThreadOwned<ThreadCallBack>(ThreadCallBack::Content{state, std::move(callBack), param});
    WwwDownLoadFile::AddThreadCallBack(record);
    return record;
}

void HttpUtil::UpdateProgressCallback(const std::shared_ptr<ThreadCallBack>& progressCallback, int state,
                                      std::int64_t progress, bool isClear) {
    if (progressCallback) progressCallback->Update(state, progress, isClear);
}

void HttpUtil::FileDelelte(const std::string& fileName) {
    if (FileExists(fileName)) DeleteFile(fileName);
}

}  // namespace lumora
