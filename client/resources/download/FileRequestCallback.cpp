#include "client/resources/download/FileRequestCallback.h"

#include "engine/base/Error.h"
#include "engine/java/Java.h"

namespace lumora {

using namespace engine;
using namespace vendor;

void HMDownloadCallback::OnProgress(const GetRequest&, const Progress& progress) {
    if (progressCallback) progressCallback(progress.GetProgress(), progress.GetFinishedSize());
}

void HMDownloadCallback::OnSuccess(const Response&) {
    if (successCallback) successCallback();
}

void HMDownloadCallback::OnException(const GetRequest&, const DownloadException& exception,
                                     const Response& response) {
    if (!errorCallback) return;
    errorCallback(response.GetJavaObject() ? response.GetCode() : NoCode,
                  exception.GetJavaObject() ? exception.GetMessage() : "");
}

void HMDownloadCallback::OnRefused(int code, const std::string& message) {
    if (errorCallback) errorCallback(code, message);
}

JavaFileRequestCallback::JavaFileRequestCallback(std::shared_ptr<FileRequestCallback> callback)
    : mNativeCallback(std::move(callback)) {
    if (!mNativeCallback) throw Error("A vendor download needs a callback");
}

JavaObject JavaFileRequestCallback::NewProxy() const {
    return Java::NewProxy(ClassName("Callback"), *this);
}

JavaValue JavaFileRequestCallback::operator()(const std::string& method,
                                              const JavaArguments& arguments) const {
    const auto object = [&](std::size_t index) { return FromJava<JavaObject>(arguments.at(index), method); };

    if (method == "onStart") {
        mNativeCallback->OnStart(GetRequest(object(0)));
        return object(0);
    }
    if (method == "onProgress") {
        mNativeCallback->OnProgress(GetRequest(object(0)), Progress(object(1)));
    } else if (method == "onSuccess") {
        mNativeCallback->OnSuccess(Response(object(0)));
    } else if (method == "onException") {
        mNativeCallback->OnException(GetRequest(object(0)), DownloadException(object(1)),
                                     Response(object(2)));
    }
    return {};
}

}  // namespace lumora
