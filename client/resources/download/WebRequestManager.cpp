/*
 * Starts downloads, polls them and drops them from its list when they end. WebRequestDownload
 * lists a loader and starts its routine; OnFixedUpdate polls the listed loaders for progress and
 * stalls; a loader takes itself off the list when it is disposed. LuaWebRequestDownload builds on
 * this with a temporary file and reduces the three outcomes to one callback with a code.
 */
#include "client/resources/download/WebRequestManager.h"

#include "client/resources/download/DownloadSupport.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

namespace {

/// Moves a finished download into place, and returns the code for the script.
int Install(const WebRequest& request, const std::string& tempPath, const std::string& savePath) {
    // Another status, such as 206, goes to the script as it is, and the file already at savePath
    // stays untouched.
    if (request.Status() != HttpOk) return request.Status();
    // The server answered 200, but there is nothing to move, so the script must not be told 200.
    if (!FileExists(tempPath)) return WebRequestManager::UNKWONERRORCODE;
    try {
        MoveFile(tempPath, savePath);
        return HttpOk;
    } catch (const std::exception& failure) {
        Log::Info("corvawebRequest done, writeFileExp:  {}", failure.what());
        return WebRequestManager::UNKWONERRORCODE;
    }
}

}  // namespace

void WebRequestManager::Describe(TypeBuilder<WebRequestManager>& type) {
    using Self = WebRequestManager;
    using Loader = WebRequestLoader;
    type.Constant("UNKWONERRORCODE", UNKWONERRORCODE)
        .Constant("TIMEOUTERRORCODE", TIMEOUTERRORCODE)
        .StaticProperty("Instance", &Instance)
        .Method("WebRequestDownload",
                [](Self& self, const std::string& url, const std::string& savePath,
                   const Loader::SuccessCallback& success, const Loader::ErrorCallback& error,
                   const Loader::TimeOutCallback& timeOut, const Loader::ProgressCallback& progress) {
                    // Scripts have no argument for a form, so none is sent for them.
                    return self.WebRequestDownload(url, savePath, std::nullopt, success, error, timeOut,
                                                   progress);
                })
        .Method("LuaWebRequestDownload", &Self::LuaWebRequestDownload)
        .Method("RemoveWebRequest", &Self::RemoveWebRequest)
        .Method("AbortWebRequest", &Self::AbortWebRequest);
}

Ref<WebRequestManager> WebRequestManager::Instance() {
    return FoundOrCreated<WebRequestManager>("WebRequestManager");
}

void WebRequestManager::OnCreate() {
    Owner().KeepAcrossScenes();
}

void WebRequestManager::OnFixedUpdate() {
    // A callback may start and abort downloads.
    const auto polled = _webRequestLoaderList;
    // Walks a copy, newest first, since a change to the list itself would invalidate the
    // iterators. The copy also keeps each loader alive; one that was disposed during the walk has
    // no request left and returns at once.
    std::for_each(polled.rbegin(), polled.rend(), std::mem_fn(&WebRequestLoader::CheckIsTimeOut));
}

void WebRequestManager::OnDestroy() {
    AbortWebRequest();
}

std::shared_ptr<WebRequestLoader> WebRequestManager::WebRequestDownload(
    std::string url, std::string savePath, std::optional<WebForm> postForm,
    WebRequestLoader::SuccessCallback successCallback, WebRequestLoader::ErrorCallback errorCb,
    WebRequestLoader::TimeOutCallback timeOutCallback, WebRequestLoader::ProgressCallback progressCallback) {
    const auto loader = std::make_shared<WebRequestLoader>();
    loader->manager = this;
    loader->url = std::move(url);
    loader->savePath = std::move(savePath);
    loader->form = std::move(postForm);
    loader->successCallback = std::move(successCallback);
    loader->errorCallback = std::move(errorCb);
    loader->timeOutCallback = std::move(timeOutCallback);
    loader->progressCallback = std::move(progressCallback);

    // Listed before the routine starts. The other way round, a routine that ended at once would
    // find nothing to remove, and its loader would then stay in the list.
    _webRequestLoaderList.push_back(loader);
    StartRoutine(WebRequestLoader::Run(loader));
    return loader;
}

void WebRequestManager::LuaWebRequestDownload(const std::string& url, const std::string& savePath,
                                              WebRequestLoader::ProgressCallback progressCallback,
                                              std::function<void(std::string)> finishCb) {
    // "a/b.txt" is first written to "a/b.txt_Temp". An empty path stays empty, because the loader
    // takes that as the sign to keep the body in memory.
    const std::string tempPath = savePath.empty() ? "" : savePath + "_Temp";
    // The one way out for every outcome: an installed file gives "200", a missing page "404", a
    // stall "14".
    const auto finish = [finishCb = std::move(finishCb)](std::int64_t code) {
        Notify(finishCb, std::to_string(code));
    };
    // Captures by value, because it runs long after this call has returned.
    const auto install = [=](const std::shared_ptr<WebRequest>& request) {
        finish(Install(*request, tempPath, savePath));
    };
    WebRequestDownload(url, tempPath, std::nullopt, install, finish,
                       std::bind_front(finish, TIMEOUTERRORCODE), std::move(progressCallback));
}

void WebRequestManager::RemoveWebRequest(const std::shared_ptr<WebRequestLoader>& loader) {
    // A loader that is not listed is no error, so a repeated Dispose does no harm here.
    std::erase(_webRequestLoaderList, loader);
}

void WebRequestManager::AbortWebRequest() {
    // The list is emptied first, because each Dispose erases its loader from the member, which
    // must not be the vector being walked.
    for (const auto& loader : std::exchange(_webRequestLoaderList, {})) loader->Dispose();
}

}  // namespace lumora
