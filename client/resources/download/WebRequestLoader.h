#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "client/resources/download/StallWatch.h"
#include "engine/net/WebRequest.h"
#include "engine/reflect/Ref.h"
#include "engine/scene/Routine.h"

namespace lumora {

class WebRequestManager;

/// One download of `WebRequestManager`. Unless it is aborted, exactly one of the success, error and time-out
/// callbacks is called.
class WebRequestLoader : public std::enable_shared_from_this<WebRequestLoader> {
public:
    using SuccessCallback = std::function<void(std::shared_ptr<engine::WebRequest>)>;
    /// Gets the HTTP status, 0 without a whole answer, or 16 when the body could not be stored.
    using ErrorCallback = std::function<void(std::int64_t code)>;
    using TimeOutCallback = std::function<void()>;
    using ProgressCallback = std::function<void(float progress)>;

    static void Describe(engine::TypeBuilder<WebRequestLoader>& type);

    engine::Ref<WebRequestManager> manager;
    std::string url;
    std::string savePath;                 ///< When empty, the body stays in memory.
    std::optional<engine::WebForm> form;  ///< Makes it a POST.
    float TimeOut = 10;                   ///< Seconds of real time without progress.
    SuccessCallback successCallback;
    ErrorCallback errorCallback;
    TimeOutCallback timeOutCallback;
    ProgressCallback progressCallback;

    static engine::Routine Run(std::shared_ptr<WebRequestLoader> loader);

    /// One poll: reports the progress and ends a download that has stalled.
    void CheckIsTimeOut();
    /// Aborts the request and leaves the manager's list. No callback follows.
    void Dispose();

private:
    void Send();

    std::shared_ptr<engine::WebRequest> webRequest;  ///< None once disposed.
    StallWatch watch;
};

}  // namespace lumora
