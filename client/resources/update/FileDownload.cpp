#include "client/resources/update/FileDownload.h"

#include <fmt/chrono.h>

#include <atomic>
#include <ctime>
#include <mutex>

#include "client/resources/download/HMDownloadManager.h"
#include "client/resources/download/WebRequestManager.h"
#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Hashes.h"
#include "engine/base/Log.h"

namespace lumora {

using namespace engine;

namespace {

constexpr int HttpOk = 200;

/// The MD5 in the name lets a CDN keep a file for ever; the try number gets past a bad copy in a cache.
std::string DownloadUrl(const AssetUpdateInfo& entry, int failedTries, const std::string& serverRoot) {
    if (entry.Path == VersionInfoFile)
        return fmt::format("{}{}?{}", serverRoot, entry.Path, VersionFileQuery());
    return fmt::format("{}{}_{}?{}", serverRoot, entry.Path, entry.Md5, failedTries);
}

}  // namespace

std::string VersionFileQuery() {
    return fmt::format("{:%Y%m%d%H%M%S}", fmt::localtime(std::time(nullptr)));
}

FileDigest GetMd5(const std::string& filePath) {
    Md5 md5;
    std::int64_t length = 0;
    try {
        ReadFileInPieces(filePath, [&](std::string_view piece) {
            md5.Add(piece);
            length += std::ssize(piece);
        });
    } catch (const Error&) {
        return {};
    }
    return {md5.Hex(), length};
}

bool CheckDataValid(const AssetUpdateInfo& assetData, const std::string& filePath) {
    const FileDigest digest = GetMd5(filePath);
    return digest.md5 == assetData.Md5 && std::to_string(digest.length) == assetData.Size;
}

void DeleteAsset(const std::string& path) {
    try {
        DeleteFile(path);
    } catch (const Error& error) {
        Log::Error(error.what());
    }
}

/// What the callbacks of a transfer write, possibly on another thread and after the download is gone.
class FileDownload::State {
public:
    struct Outcome {
        Status status = Status::Running;
        std::int64_t code = 0;
    };

    std::atomic<double> fraction = 0;

    /// Only the first ending counts.
    void End(Status status, std::int64_t code = 0) {
        const std::scoped_lock lock(mutex);
        if (outcome.status == Status::Running) outcome = {status, code};
    }

    Outcome CurrentOutcome() const {
        const std::scoped_lock lock(mutex);
        return outcome;
    }

private:
    mutable std::mutex mutex;
    Outcome outcome;
};

FileDownload::FileDownload(AssetUpdateInfo entry, int failedTries, const std::string& serverRoot,
                           const std::string& cacheRoot)
    : assetData(std::move(entry)),
      size(assetData.SizeInBytes().value_or(0)),
      count(failedTries),
      downPath(DownloadUrl(assetData, failedTries, serverRoot)),
      savePath(cacheRoot + assetData.Path),
      saveTempPath(savePath + "_Temp"),
      state(std::make_shared<State>()) {}

FileDownload::~FileDownload() {
    if (stop && CurrentStatus() == Status::Running) Guarded(stop);
}

void FileDownload::WebDownloadAssetBundle() {
    const auto onSuccess = [state = state](const std::shared_ptr<WebRequest>& request) {
        state->End(request->Status() == HttpOk ? Status::Arrived : Status::BadStatus, request->Status());
    };
    const auto onError = [state = state](std::int64_t code) { state->End(Status::Failed, code); };
    const auto onTimeOut = [state = state] { state->End(Status::TimedOut); };
    const auto onProgress = [state = state](float fraction) { state->fraction = fraction; };

    auto loader = WebRequestManager::Instance()->WebRequestDownload(
        downPath, saveTempPath, std::nullopt, onSuccess, onError, onTimeOut, onProgress);
    stop = [loader = std::move(loader)] { loader->Dispose(); };
}

void FileDownload::HMDownloadAssetBundle() {
    const auto callback = std::make_shared<HMDownloadCallback>();
    callback->successCallback = [state = state] { state->End(Status::Arrived); };
    callback->errorCallback = [state = state](int code, const std::string&) {
        state->End(Status::Failed, code);
    };
    callback->progressCallback = [state = state](int percent, std::int64_t) {
        state->fraction = percent / 100.0;
    };

    const bool isStarted = Guarded([&] {
        HMDownloadManager& service = HMDownloadManager::Instance();
        const vendor::GetRequest request = service.NewGetRequest(downPath, saveTempPath);
        service.Start(request, callback);
        stop = [request] { HMDownloadManager::Instance().CancelRequest(request.GetId()); };
    });
    if (!isStarted) state->End(Status::Failed, FileRequestCallback::NoCode);
}

FileDownload::Status FileDownload::CurrentStatus() const {
    return state->CurrentOutcome().status;
}

std::int64_t FileDownload::ArrivedBytes() const {
    const double fraction = state->fraction;
    if (fraction >= 1) return size;
    return fraction > 0 ? static_cast<std::int64_t>(static_cast<double>(size) * fraction) : 0;
}

std::string FileDownload::FailureReport() const {
    const auto [status, code] = state->CurrentOutcome();
    if (status == Status::TimedOut) return fmt::format("加载{}超时", downPath);
    if (status == Status::BadStatus) return fmt::format("加载{}失败, 返回码为：{}", downPath, code);
    return fmt::format("加载{}出错：{}", downPath, code);
}

std::string FileDownload::MismatchReport() const {
    return fmt::format("加载{}的MD5失败", downPath);
}

}  // namespace lumora
