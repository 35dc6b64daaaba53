#include "client/resources/download/LuaHmDownloader.h"

#include <mutex>

#include "client/resources/download/HMDownloadManager.h"
#include "engine/base/Files.h"
#include "engine/base/Hashes.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

class LuaHmDownloader::Board {
public:
    Board(std::string tempSavePath, bool isCompareMd5) : status{std::move(tempSavePath), isCompareMd5} {}

    Status Read() const {
        const std::scoped_lock lock(mutex);
        return status;
    }

    void Change(const std::function<void(Status&)>& change) {
        const std::scoped_lock lock(mutex);
        change(status);
    }

    void OnProgress(int percent, std::int64_t finishedBytes) {
        const std::scoped_lock lock(mutex);
        status.curDownloadSize = finishedBytes;
        status.progress = static_cast<float>(percent) / 100;
    }

    void MarkFailed(int code, const std::string& message) {
        const std::scoped_lock lock(mutex);
        status.responseCode = code;
        status.errorMsg = message;
        status.isError = true;
    }

    void OnError(int code, const std::string& message) {
        MarkFailed(code, message);
        MarkDone({});
    }

    void OnSuccess() {
        const Status before = Read();
        try {
            MarkDone(before.isCompareMd5 && FileExists(before.tempSavePath)
                         ? Md5HexOfFile(before.tempSavePath)
                         : "");
        } catch (const std::exception& failure) {
            OnError(FileRequestCallback::NoCode, failure.what());
        }
    }

private:
    void MarkDone(const std::string& fileMd5) {
        const std::scoped_lock lock(mutex);
        status.fileMd5 = fileMd5;
        status.isDone = true;
    }

    mutable std::mutex mutex;
    Status status;
};

template <auto Field>
void LuaHmDownloader::DescribeStatus(TypeBuilder<LuaHmDownloader>& type, std::string_view name) {
    using Held = std::remove_cvref_t<decltype(Status().*Field)>;
    type.Property(
        name, [](const LuaHmDownloader& self) { return self.CurrentStatus().*Field; },
        [](LuaHmDownloader& self, const Held& value) {
            self.board->Change([&](Status& status) { status.*Field = value; });
        });
}

void LuaHmDownloader::Describe(TypeBuilder<LuaHmDownloader>& type) {
    using Self = LuaHmDownloader;
    type.Constructor<std::string, std::string, std::string, bool, int>()
        .Field("url", &Self::url, Scripted)
        .Field("savePath", &Self::savePath, Scripted)
        .Field("md5", &Self::md5, Scripted)
        .Field("timeout", &Self::timeout, Scripted)
        .Field("getRequest", &Self::getRequest, Scripted)
        .Field("hmdownloadcallback", &Self::hmdownloadcallback, Scripted)
        .Method("StartDownload", &Self::StartDownload)
        .Method("StopDownload", &Self::StopDownload)
        .Method("MoveTempFile", &Self::MoveTempFile)
        .Method("GetCurDownloadSize", &Self::GetCurDownloadSize)
        .Method("Dispose", &Self::Dispose);
    DescribeStatus<&Status::tempSavePath>(type, "tempSavePath");
    DescribeStatus<&Status::isCompareMd5>(type, "isCompareMd5");
    DescribeStatus<&Status::isDone>(type, "isDone");
    DescribeStatus<&Status::isError>(type, "isError");
    DescribeStatus<&Status::errorMsg>(type, "errorMsg");
    DescribeStatus<&Status::responseCode>(type, "responseCode");
    DescribeStatus<&Status::progress>(type, "progress");
    DescribeStatus<&Status::curDownloadSize>(type, "curDownloadSize");
    DescribeStatus<&Status::fileMd5>(type, "fileMd5");
}

LuaHmDownloader::LuaHmDownloader(std::string url, const std::string& savePath, std::string md5,
                                 bool isCompareMd5, int timeout)
    : url(std::move(url)),
      savePath(savePath),
      md5(std::move(md5)),
      timeout(timeout),
      board(std::make_shared<Board>(savePath + "_temp", isCompareMd5)) {
    hmdownloadcallback->progressCallback = std::bind_front(&Board::OnProgress, board);
    hmdownloadcallback->errorCallback = std::bind_front(&Board::OnError, board);
    hmdownloadcallback->successCallback = std::bind_front(&Board::OnSuccess, board);
}

LuaHmDownloader::Status LuaHmDownloader::CurrentStatus() const {
    return board->Read();
}

void LuaHmDownloader::StartDownload() {
    if (url.empty()) return Log::Error("url is null");
    HMDownloadManager& service = HMDownloadManager::Instance();
    getRequest = service.NewGetRequest(url, CurrentStatus().tempSavePath);
    service.Start(*getRequest, hmdownloadcallback);
}

void LuaHmDownloader::StopDownload() {
    if (!getRequest) return;
    const auto result = HMDownloadManager::Instance().CancelRequest(getRequest->GetId());
    if (result && result->GetCode() != vendor::Result::SUCCESS())
        Log::Error("cancel error : {}", result->GetMessage());
}

void LuaHmDownloader::MoveTempFile() {
    try {
        MoveFile(CurrentStatus().tempSavePath, savePath);
    } catch (const std::exception& failure) {
        board->MarkFailed(FileRequestCallback::NoCode, failure.what());
    }
}

void LuaHmDownloader::Dispose() {
    getRequest.reset();
    hmdownloadcallback.reset();
    md5.clear();
    const Status last = CurrentStatus();
    board = std::make_shared<Board>(last.tempSavePath, last.isCompareMd5);
}

}  // namespace lumora
