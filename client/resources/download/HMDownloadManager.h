#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "client/resources/download/FileRequestCallback.h"
#include "client/resources/download/VendorObjects.h"

namespace lumora {

/// Starts and stops requests of the phone vendor's download service. Main thread only.
///
/// The operations give no result when the service's manager cannot be built. A Java exception reaches the
/// caller.
class HMDownloadManager {
public:
    static constexpr const char* DOWNLOAD_MANAGER_NAME = "downloadManager";
    /// Logs each call.
    static inline bool DEBUG = false;

    /// Throws on a phone that lacks the service's classes.
    static HMDownloadManager& Instance();

    bool EnsureDownloadManager();
    engine::JavaObject BuildDownloadManager(const std::string& name) const;

    vendor::GetRequest NewGetRequest(const std::string& url, const std::string& filepath) const;

    /// A start that fails in any way is reported to the callback before this returns, so that every start
    /// ends in a success or an error. The same holds for `ResumeRequest`.
    std::optional<vendor::Result> Start(const vendor::GetRequest& request,
                                        const std::shared_ptr<FileRequestCallback>& callback);
    std::optional<vendor::Result> PauseRequest(std::int64_t requestId);
    std::optional<vendor::Result> ResumeRequest(const vendor::GetRequest& request,
                                                const std::shared_ptr<FileRequestCallback>& callback);
    std::optional<vendor::Result> CancelRequest(std::int64_t requestId);

    /// Releases the service for good.
    void Dispose();

private:
    HMDownloadManager();

    template <class... Arguments>
    std::optional<vendor::Result> CallManager(const std::string& method, const Arguments&... arguments);
    std::optional<vendor::Result> Begin(const std::string& method, const vendor::GetRequest& request,
                                        const std::shared_ptr<FileRequestCallback>& callback);

    engine::JavaObject mDownloadManagerCls;
    engine::JavaObject mDownloadManagerBuilderCls;
    engine::JavaObject mGetRequestBuilderCls;
    engine::JavaObject mCallbackCls;
    engine::JavaObject mDownloadManager;
};

}  // namespace lumora
