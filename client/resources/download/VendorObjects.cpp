/*
 * Turns calls on the wrapped Java objects into C++ values. Each getter calls the Java method of
 * the matching name on every use and keeps nothing, so its answer is as fresh as the Java
 * object's. The result codes are the exception: they are static fields of the service's class and
 * are kept after the first read.
 */
#include "client/resources/download/VendorObjects.h"

#include "engine/java/Java.h"

namespace lumora::vendor {

using engine::Java;
using engine::JavaObject;

namespace {

// Looks up the class and the field by name each time, which is why the callers below store the
// answer.
int ResultCode(const std::string& name) {
    return Java::FindClass(ClassName("Result")).Field<int>(name);
}

}  // namespace

// For example, "Result" becomes "lumora.vendor.download.Result".
std::string ClassName(const std::string& simpleName) {
    return "lumora.vendor.download." + simpleName;
}

// A null object or an empty class name skips the cast and stores the object as it came. GetRequest
// names its class; Response, Progress, DownloadException and Result do not.
JavaObjectWrapper::JavaObjectWrapper(const JavaObject& object, const std::string& simpleClassName)
    : mJavaObject(object && !simpleClassName.empty() ? Java::Cast(object, ClassName(simpleClassName))
                                                     : object) {}

std::string GetRequest::GetUrl() const {
    return mJavaObject.Call<std::string>("getUrl");
}

std::string GetRequest::GetFilePath() const {
    return mJavaObject.Call<std::string>("getFilePath");
}

std::int64_t GetRequest::GetFileSize() const {
    return mJavaObject.Call<std::int64_t>("getFileSize");
}

std::int64_t GetRequest::GetId() const {
    return mJavaObject.Call<std::int64_t>("getId");
}

std::string GetRequest::GetName() const {
    return mJavaObject.Call<std::string>("getName");
}

int Response::GetCode() const {
    return mJavaObject.Call<int>("getCode");
}

std::string Response::GetMessage() const {
    return mJavaObject.Call<std::string>("getMessage");
}

std::optional<std::filesystem::path> Response::GetContent() const {
    const auto content = mJavaObject.Call<JavaObject>("getContent");
    // A response without a file gives no path, and the cast below is reached only with a real
    // object.
    if (!content) return std::nullopt;
    return Java::Cast(content, "java.io.File").Call<std::string>("getAbsolutePath");
}

int Progress::GetProgress() const {
    return mJavaObject.Call<int>("getProgress");
}

std::int64_t Progress::GetFinishedSize() const {
    return mJavaObject.Call<std::int64_t>("getFinishedSize");
}

std::int64_t Progress::GetSpeed() const {
    return mJavaObject.Call<std::int64_t>("getSpeed");
}

std::int64_t Progress::GetTotalSize() const {
    return mJavaObject.Call<std::int64_t>("getTotalSize");
}

std::string DownloadException::GetMessage() const {
    return mJavaObject.Call<std::string>("getMessage");
}

void DownloadException::PrintStackTrace() const {
    mJavaObject.Call("printStackTrace");
}

int Result::SUCCESS() {
    // A local static is initialized once even when several threads arrive together. If the lookup
    // throws, the next call tries again.
    static const int code = ResultCode("SUCCESS");
    return code;
}

int Result::PAUSE() {
    static const int code = ResultCode("PAUSE");
    return code;
}

int Result::CANCEL() {
    static const int code = ResultCode("CANCEL");
    return code;
}

int Result::GetCode() const {
    return mJavaObject.Call<int>("getCode");
}

std::string Result::GetMessage() const {
    return mJavaObject.Call<std::string>("getMessage");
}

}  // namespace lumora::vendor
