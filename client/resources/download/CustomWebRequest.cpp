#include "client/resources/download/CustomWebRequest.h"

#include "client/resources/download/CustomWebRequestManager.h"
#include "client/resources/download/DownloadSupport.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

void CustomWebRequest::Describe(TypeBuilder<CustomWebRequest>& type) {
    using Self = CustomWebRequest;
    type.Constructor<std::string, std::string, std::string, bool, int, bool>()
        .Field("url", &Self::url, Scripted)
        .Field("savePath", &Self::savePath, Scripted)
        .Field("tempSavePath", &Self::tempSavePath, Scripted)
        .Field("md5", &Self::md5, Scripted)
        .Field("isCompareMd5", &Self::isCompareMd5, Scripted)
        .Field("isMoveTempFile", &Self::isMoveTempFile, Scripted)
        .Field("timeout", &Self::timeout, Scripted)
        .Field("bufferSize", &Self::bufferSize, Scripted)
        .Field("form", &Self::form, Scripted)
        .Field("successCallback", &Self::successCallback, Scripted)
        .Field("errorCallback", &Self::errorCallback, Scripted)
        .Field("timeOutCallback", &Self::timeOutCallback, Scripted)
        .Field("progressCallback", &Self::progressCallback, Scripted)
        .Field("isDone", &Self::isDone, Scripted)
        .Field("isError", &Self::isError, Scripted)
        .Field("isTimeOut", &Self::isTimeOut, Scripted)
        .Field("errorMsg", &Self::errorMsg, Scripted)
        .Field("responseCode", &Self::responseCode, Scripted)
        .Field("downloadMd5", &Self::downloadMd5, Scripted)
        .Field("buffer", &Self::buffer, Scripted)
        .Field("customDownloadFileHandler", &Self::customDownloadFileHandler, Scripted)
        .Field("webRequest", &Self::webRequest, Scripted)
        .Property(
            "progress", [](const Self& self) { return self.watch.progress; },
            [](Self& self, float value) { self.watch.progress = value; })
        .Property(
            "downloadSize", [](const Self& self) { return self.watch.downloadSize; },
            [](Self& self, std::uint64_t value) { self.watch.downloadSize = value; })
        .Property(
            "_lastLoadTime", [](const Self& self) { return self.watch.lastLoadTime; },
            [](Self& self, double value) { self.watch.lastLoadTime = value; })
        .Method("SendRequest", &Self::SendRequest)
        .Method("GetWebRequest", &Self::GetWebRequest)
        .Method("UpdateProgress", &Self::UpdateProgress)
        .Method("MoveTempFile", &Self::MoveTempFile)
        .Method("Abort", &Self::Abort)
        .Method("Dispose", &Self::Dispose);
}

CustomWebRequest::CustomWebRequest(std::string url, const std::string& savePath, std::string md5,
                                   bool isCompareMd5, int timeout, bool isMoveTempFile)
    : url(std::move(url)),
      savePath(savePath),
      tempSavePath(savePath + "_temp"),
      md5(std::move(md5)),
      isCompareMd5(isCompareMd5),
      isMoveTempFile(isMoveTempFile),
      timeout(timeout) {}

void CustomWebRequest::SendRequest() {
    GetWebRequest()->Send();
    ++sendCount;
    manager->AddWebRequest(shared_from_this());
    manager->StartRoutine(AwaitEnd(shared_from_this()));
}

std::shared_ptr<WebRequest> CustomWebRequest::GetWebRequest() {
    ReleaseRequest();
    // The outcome of an earlier run, which may still be reporting, is not this run's.
    isTimeOut = false;
    isDone = false;
    isError = false;
    errorMsg.clear();
    manager = CustomWebRequestManager::Instance();
    buffer = manager->PopCacheByteData();
    customDownloadFileHandler =
        std::make_shared<CustomDownloadFileHandler>(buffer, tempSavePath, isCompareMd5);
    watch.Start();

    webRequest = NewRequest(url, form);
    // The engine counts seconds, which leaves a download that keeps moving ample time.
    webRequest->SetTimeout(timeout);
    webRequest->StreamTo(customDownloadFileHandler);
    return webRequest;
}

Routine CustomWebRequest::AwaitEnd(std::shared_ptr<CustomWebRequest> download) {
    const std::shared_ptr<WebRequest> request = download->webRequest;
    co_await request;
    if (download->webRequest == request) download->Conclude();
}

void CustomWebRequest::Conclude() {
    const int sendsBefore = sendCount;
    Judge();
    isDone = true;
    if (isError) {
        LogFailedDownload(url, errorMsg, responseCode);
        DiscardTempFile();
    }
    Notify(isError ? errorCallback : successCallback, responseCode);
    DisposeUnlessSentAgain(sendsBefore);
}

void CustomWebRequest::Judge() {
    const auto& handler = customDownloadFileHandler;
    if (!handler || !handler->IsSuccess())
        return Fail(FileFailureCode, handler ? handler->WriteFailure() : "");
    if (webRequest->Status() != HttpOk) return Fail(webRequest->Status(), webRequest->ErrorText());

    responseCode = HttpOk;
    isError = false;
    errorMsg.clear();
    downloadMd5 = handler->Md5();
    if (isCompareMd5 && md5 != downloadMd5) return Fail(FileFailureCode, "MD5 is not same");
    if (isMoveTempFile) MoveTempFile();
}

void CustomWebRequest::Fail(std::int64_t code, std::string text) {
    responseCode = code;
    errorMsg = std::move(text);
    isError = true;
}

void CustomWebRequest::MoveTempFile() {
    try {
        MoveFile(tempSavePath, savePath);
    } catch (const std::exception& failure) {
        Fail(FileFailureCode, failure.what());
    }
}

void CustomWebRequest::UpdateProgress() {
    if (!webRequest) {
        if (manager) manager->RemoveWebRequest(shared_from_this());
        return;
    }
    if (isTimeOut) return;
    if (watch.Observe(*webRequest)) Notify(progressCallback, watch.progress);

    const auto limit = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::milliseconds(timeout));
    const bool isRunning = webRequest && webRequest->Result() == WebResult::InProgress;
    if (isRunning && watch.IdleSeconds() > static_cast<double>(limit.count())) EndWithTimeOut();
}

void CustomWebRequest::EndWithTimeOut() {
    Log::Info("下载资源（{}）超时  {},   {}", url, FormatFloat(static_cast<float>(watch.IdleSeconds())),
              timeout);
    const int sendsBefore = sendCount;
    isTimeOut = true;
    DiscardTempFile();
    Notify(timeOutCallback);
    DisposeUnlessSentAgain(sendsBefore);
}

void CustomWebRequest::DisposeUnlessSentAgain(int sendsBefore) {
    // A callback that sends the request again has started a download that must run to its own end.
    if (sendCount == sendsBefore) Dispose();
}

void CustomWebRequest::DiscardTempFile() {
    if (customDownloadFileHandler) customDownloadFileHandler->CloseStream();
    DeleteQuietly(tempSavePath);
}

void CustomWebRequest::Abort() {
    if (webRequest) Dispose();
}

void CustomWebRequest::Dispose() {
    ReleaseRequest();
    isTimeOut = false;
    isDone = false;
    isError = false;
    errorMsg.clear();
    successCallback = nullptr;
    errorCallback = nullptr;
    timeOutCallback = nullptr;
    progressCallback = nullptr;
    if (manager) manager->RemoveWebRequest(shared_from_this());
}

void CustomWebRequest::ReleaseRequest() {
    if (const auto handler = std::exchange(customDownloadFileHandler, nullptr)) handler->CloseStream();
    if (const auto request = std::exchange(webRequest, nullptr)) request->Abort();
    const auto loan = std::exchange(buffer, nullptr);
    if (manager) manager->PushByteData(loan);
}

}  // namespace lumora
