/*
 * Runs one download from sending to its single closing callback. Run sends the request and waits
 * for its end, while the manager's polls go through CheckIsTimeOut and may end it earlier. Both
 * sides meet in webRequest: whoever finishes the download empties it through Dispose, and the
 * other then does nothing.
 */
#include "client/resources/download/WebRequestLoader.h"

#include "client/resources/download/DownloadSupport.h"
#include "client/resources/download/WebRequestManager.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

namespace {

/// Keeps a caller that retries at once from hammering a server that is down.
constexpr float ErrorDelaySeconds = 0.1f;

}  // namespace

void WebRequestLoader::Describe(TypeBuilder<WebRequestLoader>& type) {
    using Self = WebRequestLoader;
    type.Field("url", &Self::url, Scripted | ReadOnly)
        .Field("savePath", &Self::savePath, Scripted | ReadOnly)
        .Field("TimeOut", &Self::TimeOut, Scripted)
        .Property("progress", [](const Self& self) { return self.watch.progress; })
        .Property("downloadSize", [](const Self& self) { return self.watch.downloadSize; });
}

Routine WebRequestLoader::Run(std::shared_ptr<WebRequestLoader> loader) {
    loader->Send();
    // A reference of its own, because Dispose empties the member and the result is still read
    // afterwards.
    const std::shared_ptr<WebRequest> request = loader->webRequest;
    co_await request;
    // Emptied during the wait by a time-out or an abort, which has already settled the outcome.
    if (!loader->webRequest) co_return;

    loader->Dispose();
    if (request->Succeeded()) {
        Notify(loader->successCallback, request);
        co_return;
    }
    // A body that could not be stored may still have come with status 200, so the status would
    // hide the failure.
    const std::int64_t code =
        request->Result() == WebResult::HandlerError ? WebRequestManager::UNKWONERRORCODE : request->Status();
    LogFailedDownload(loader->url, request->ErrorText(), code);
    co_await Seconds(ErrorDelaySeconds);
    Notify(loader->errorCallback, code);
}

void WebRequestLoader::Send() {
    watch.Start();
    webRequest = NewRequest(url, form);
    if (!savePath.empty()) {
        DeleteQuietly(savePath);
        webRequest->SaveTo(savePath);
    }
    webRequest->Send();
}

void WebRequestLoader::CheckIsTimeOut() {
    if (!webRequest) return;
    watch.Observe(*webRequest);
    Notify(progressCallback, watch.progress);

    // Checked again because the progress callback may have disposed the loader. A request that has
    // ended is left to Run.
    const bool isRunning = webRequest && webRequest->Result() == WebResult::InProgress;
    if (!isRunning || watch.IdleSeconds() <= TimeOut) return;
    Log::Info("下载资源（{}）超时", url);
    Dispose();
    Notify(timeOutCallback);
}

void WebRequestLoader::Dispose() {
    // The member is emptied before the abort, so that Run finds none when it resumes, and a second
    // Dispose aborts nothing.
    if (const auto request = std::exchange(webRequest, nullptr)) request->Abort();
    if (manager) manager->RemoveWebRequest(shared_from_this());
}

}  // namespace lumora
