#include "client/resources/download/CustomWebRequestManager.h"

#include "client/resources/download/DownloadSupport.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

void CustomWebRequestManager::Describe(TypeBuilder<CustomWebRequestManager>& type) {
    using Self = CustomWebRequestManager;
    using Text = const std::string&;
    using CodeCallback = const CustomWebRequest::CodeCallback&;
    type.StaticProperty("Instance", &Instance)
        .Property(
            "buffSize", [](const Self& self) { return self.buffSize; }, &Self::SetBuffSize)
        .Method("WebRequestDownload",
                [](Self& self, Text url, Text savePath, Text md5, bool isCompareMd5, bool isMoveFile,
                   int timeout, CodeCallback success, CodeCallback error,
                   const std::function<void()>& timeOut, const std::function<void(float)>& progress) {
                    return self.WebRequestDownload(url, savePath, md5, isCompareMd5, isMoveFile, timeout,
                                                   std::nullopt, success, error, timeOut, progress);
                })
        .Method("WebRequestDownload", &Self::WebRequestDownload)
        .Method("LuaWebRequestDownload", &Self::LuaWebRequestDownload)
        .Method("RemoveWebRequest", &Self::RemoveWebRequest)
        .Method("AbortWebRequest", &Self::AbortWebRequest)
        .Method("SetBuffSize", &Self::SetBuffSize)
        .Method("PopCacheByteData", &Self::PopCacheByteData)
        .Method("PushByteData", &Self::PushByteData);
}

Ref<CustomWebRequestManager> CustomWebRequestManager::Instance() {
    return FoundOrCreated<CustomWebRequestManager>("CustomWebRequestManager");
}

void CustomWebRequestManager::OnCreate() {
    Owner().KeepAcrossScenes();
}

void CustomWebRequestManager::OnFixedUpdate() {
    // A callback may start and abort downloads.
    const auto polled = _webRequestLoaderList;
    std::for_each(polled.rbegin(), polled.rend(), std::mem_fn(&CustomWebRequest::UpdateProgress));
}

void CustomWebRequestManager::OnDestroy() {
    AbortWebRequest();
}

std::shared_ptr<CustomWebRequest> CustomWebRequestManager::WebRequestDownload(
    const std::string& url, const std::string& savePath, const std::string& md5, bool isCompareMd5,
    bool isMoveFile, int timeout, std::optional<WebForm> postForm,
    CustomWebRequest::CodeCallback successCallback, CustomWebRequest::CodeCallback errorCb,
    std::function<void()> timeOutCallback, std::function<void(float)> progressCallback) {
    const auto request =
        std::make_shared<CustomWebRequest>(url, savePath, md5, isCompareMd5, timeout, isMoveFile);
    request->form = std::move(postForm);
    request->successCallback = std::move(successCallback);
    request->errorCallback = std::move(errorCb);
    request->timeOutCallback = std::move(timeOutCallback);
    request->progressCallback = std::move(progressCallback);
    request->SendRequest();
    return request;
}

void CustomWebRequestManager::LuaWebRequestDownload(const std::string& url, const std::string& savePath,
                                                    const std::string& md5, bool isCompareMD5,
                                                    bool isMoveFile, int timeout,
                                                    std::function<void(float)> progressCallback,
                                                    std::function<void(std::string)> finishCb) {
    const auto finish = [finishCb = std::move(finishCb)](std::int64_t code) {
        Notify(finishCb, std::to_string(code));
    };
    WebRequestDownload(url, savePath, md5, isCompareMD5, isMoveFile, timeout, std::nullopt, finish, finish,
                       std::bind_front(finish, TimeOutCode), std::move(progressCallback));
}

void CustomWebRequestManager::AddWebRequest(const std::shared_ptr<CustomWebRequest>& request) {
    RemoveWebRequest(request);
    _webRequestLoaderList.push_back(request);
}

void CustomWebRequestManager::RemoveWebRequest(const std::shared_ptr<CustomWebRequest>& request) {
    std::erase(_webRequestLoaderList, request);
}

void CustomWebRequestManager::AbortWebRequest() {
    const auto aborted = std::exchange(_webRequestLoaderList, {});
    std::for_each(aborted.rbegin(), aborted.rend(), std::mem_fn(&CustomWebRequest::Abort));
    curByteDataCache.Clear();
}

}  // namespace lumora
