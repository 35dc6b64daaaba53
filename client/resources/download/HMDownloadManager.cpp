#include "client/resources/download/HMDownloadManager.h"

#include "engine/base/Log.h"
#include "engine/java/Java.h"

namespace lumora {

using namespace engine;
using namespace vendor;

HMDownloadManager& HMDownloadManager::Instance() {
    static HMDownloadManager instance;
    return instance;
}

HMDownloadManager::HMDownloadManager()
    : mDownloadManagerCls(Java::FindClass(ClassName("DownloadManager"))),
      mDownloadManagerBuilderCls(Java::FindClass(ClassName("DownloadManager$Builder"))),
      mGetRequestBuilderCls(Java::FindClass(ClassName("GetRequest$Builder"))),
      mCallbackCls(Java::FindClass(ClassName("Callback"))) {}

bool HMDownloadManager::EnsureDownloadManager() {
    if (!mDownloadManager && mDownloadManagerBuilderCls) {
        mDownloadManager = BuildDownloadManager(DOWNLOAD_MANAGER_NAME);
    }
    return static_cast<bool>(mDownloadManager);
}

JavaObject HMDownloadManager::BuildDownloadManager(const std::string& name) const {
    if (DEBUG) Log::Info("HMDownloadManager builds {}", name);
    const JavaObject activity = Java::CurrentActivity();
    return mDownloadManagerBuilderCls.New(name).Call<JavaObject>("build", activity);
}

GetRequest HMDownloadManager::NewGetRequest(const std::string& url, const std::string& filepath) const {
    if (DEBUG) Log::Info("HMDownloadManager requests {} as {}", url, filepath);
    return GetRequest(mGetRequestBuilderCls.New()
                          .Call<JavaObject>("url", url)
                          .Call<JavaObject>("filePath", filepath)
                          .Call<JavaObject>("build"));
}

template <class... Arguments>
std::optional<Result> HMDownloadManager::CallManager(const std::string& method,
                                                     const Arguments&... arguments) {
    if (DEBUG) Log::Info("HMDownloadManager calls {}", method);
    if (!EnsureDownloadManager()) return std::nullopt;
    const JavaObject result = mDownloadManager.Call<JavaObject>(method, arguments...);
    return result ? std::optional(Result(result)) : std::nullopt;
}

std::optional<Result> HMDownloadManager::Begin(const std::string& method, const GetRequest& request,
                                               const std::shared_ptr<FileRequestCallback>& callback) {
    const JavaFileRequestCallback forwarder(callback);
    std::optional<Result> result;
    std::string failure = "The download service gave no result";
    try {
        result = CallManager(method, request.GetJavaObject(), forwarder.NewProxy());
    } catch (const std::exception& exception) {
        failure = exception.what();
    }

    if (!result) {
        callback->OnRefused(FileRequestCallback::NoCode, failure);
    } else if (result->GetCode() != Result::SUCCESS()) {
        callback->OnRefused(result->GetCode(), result->GetMessage());
    }
    return result;
}

std::optional<Result> HMDownloadManager::Start(const GetRequest& request,
                                               const std::shared_ptr<FileRequestCallback>& callback) {
    return Begin("start", request, callback);
}

std::optional<Result> HMDownloadManager::PauseRequest(std::int64_t requestId) {
    return CallManager("pauseRequest", requestId);
}

std::optional<Result> HMDownloadManager::ResumeRequest(const GetRequest& request,
                                                       const std::shared_ptr<FileRequestCallback>& callback) {
    return Begin("resumeRequest", request, callback);
}

std::optional<Result> HMDownloadManager::CancelRequest(std::int64_t requestId) {
    return CallManager("cancelRequest", requestId);
}

void HMDownloadManager::Dispose() {
    mDownloadManagerCls = {};
    mDownloadManagerBuilderCls = {};
    mGetRequestBuilderCls = {};
    mCallbackCls = {};
    mDownloadManager = {};
}

}  // namespace lumora
