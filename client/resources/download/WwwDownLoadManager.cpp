#include "client/resources/download/WwwDownLoadManager.h"

#include "client/core/util/FileUtils.h"
#include "client/resources/download/DownloadSupport.h"
#include "engine/net/SimpleDownload.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Time.h"

namespace lumora {

using namespace engine;

namespace {

constexpr double StallSeconds = 15;

/// Returns the error text.
std::string Store(const SimpleDownload& download, const std::string& path) {
    if (!download.IsDone()) return "Time out";
    if (!download.ErrorText().empty()) return download.ErrorText();
    return FileUtils::WriteBytes(path, download.Bytes()) ? "" : "Cannot write " + path;
}

Routine Download(std::string path, std::string url, std::function<void(float)> onProgress,
                 std::function<void(std::string)> onFinish) {
    SimpleDownload download(url);
    float progress = 0;
    double lastChange = Time::RealNow();
    while (!download.IsDone() && Time::RealNow() - lastChange <= StallSeconds) {
        co_await EndOfFrame();
        if (download.Progress() == progress) continue;
        progress = download.Progress();
        lastChange = Time::RealNow();
        Notify(onProgress, progress);
    }
    const std::string error = Store(download, path);
    download.Dispose();
    co_await NextFrame();
    Notify(onFinish, error);
}

}  // namespace

void WwwDownLoadManager::Describe(TypeBuilder<WwwDownLoadManager>& type) {
    type.StaticProperty("Instance", &Instance).Method("DownloadFile", &WwwDownLoadManager::DownloadFile);
}

Ref<WwwDownLoadManager> WwwDownLoadManager::Instance() {
    return HeldOrFound<WwwDownLoadManager>(ServiceObjectName);
}

void WwwDownLoadManager::DownloadFile(const std::string& strFileName, const std::string& fileDownloadUrl,
                                      std::function<void(float)> appendSizeNotify,
                                      std::function<void(std::string)> finishCb) {
    StartRoutine(Download(strFileName, fileDownloadUrl, std::move(appendSizeNotify), std::move(finishCb)));
}

}  // namespace lumora
