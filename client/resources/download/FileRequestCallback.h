#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "client/resources/download/VendorObjects.h"

namespace lumora {

/// Takes the notifications of the vendor's download service, on a thread of the service.
class FileRequestCallback {
public:
    /// The code of a failure for which the service gives none.
    static constexpr int NoCode = -1;

    virtual ~FileRequestCallback() = default;

    virtual void OnStart(const vendor::GetRequest& request) = 0;
    virtual void OnProgress(const vendor::GetRequest& request, const vendor::Progress& progress) = 0;
    virtual void OnSuccess(const vendor::Response& response) = 0;
    /// The exception and the response may each hold no object.
    virtual void OnException(const vendor::GetRequest& request, const vendor::DownloadException& exception,
                             const vendor::Response& response) = 0;

    /// The service did not take the request and will send nothing. Called on the thread that asked.
    virtual void OnRefused(int code, const std::string& message) = 0;
};

/// Boils the notifications down to three functions. They are set before the start, and any may be empty. They
/// are called, and may be destroyed, on the service's thread.
class HMDownloadCallback : public FileRequestCallback {
public:
    std::function<void()> successCallback;
    std::function<void(int code, std::string message)> errorCallback;
    std::function<void(int percent, std::int64_t finishedBytes)> progressCallback;

    void OnStart(const vendor::GetRequest&) override {}
    void OnProgress(const vendor::GetRequest& request, const vendor::Progress& progress) override;
    void OnSuccess(const vendor::Response& response) override;
    void OnException(const vendor::GetRequest& request, const vendor::DownloadException& exception,
                     const vendor::Response& response) override;
    void OnRefused(int code, const std::string& message) override;
};

/// Implements the service's Java callback interface by forwarding to a `FileRequestCallback`.
class JavaFileRequestCallback {
public:
    explicit JavaFileRequestCallback(std::shared_ptr<FileRequestCallback> callback);

    /// The object to give to the service. It keeps the callback alive.
    engine::JavaObject NewProxy() const;

    engine::JavaValue operator()(const std::string& method, const engine::JavaArguments& arguments) const;

private:
    std::shared_ptr<FileRequestCallback> mNativeCallback;
};

}  // namespace lumora
