#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "client/resources/download/CustomDownloadFileHandler.h"
#include "client/resources/download/StallWatch.h"
#include "engine/net/WebRequest.h"
#include "engine/reflect/Ref.h"
#include "engine/scene/Routine.h"

namespace lumora {

class CustomWebRequestManager;

/// One download of `CustomWebRequestManager`: streamed into `tempSavePath`, checked against an MD5 and moved
/// into place. The outcome fields hold while the callbacks run; afterwards the object is disposed, unless a
/// callback has sent it again. Made only as a `shared_ptr`.
class CustomWebRequest : public std::enable_shared_from_this<CustomWebRequest> {
public:
    /// Gets `responseCode`.
    using CodeCallback = std::function<void(std::int64_t code)>;

    /// The code for a wrong MD5, and for a file that could not be written or moved.
    static constexpr int FileFailureCode = -1;

    static void Describe(engine::TypeBuilder<CustomWebRequest>& type);

    CustomWebRequest(std::string url, const std::string& savePath, std::string md5, bool isCompareMd5,
                     int timeout, bool isMoveTempFile);

    std::string url;
    std::string savePath;
    std::string tempSavePath;
    std::string md5;  ///< The expected one.
    bool isCompareMd5;
    bool isMoveTempFile;
    int timeout;  ///< Milliseconds without progress, of which only the whole seconds count.
    int bufferSize =
        DefaultDownloadBufferBytes;       ///< Only the scripts read it; the pool decides the real size.
    std::optional<engine::WebForm> form;  ///< Makes it a POST.

    CodeCallback successCallback;
    CodeCallback errorCallback;
    std::function<void()> timeOutCallback;
    std::function<void(float progress)> progressCallback;  ///< Called when the progress has risen.

    bool isDone = false;
    bool isError = false;
    bool isTimeOut = false;
    std::string errorMsg;
    std::int64_t responseCode = -1;  ///< The HTTP status, 0 without a whole answer, or `FileFailureCode`.
    std::string downloadMd5;

    /// Starts the download on the manager.
    void SendRequest();
    /// Prepares the engine request without sending it, in place of any earlier one, and clears the outcome.
    std::shared_ptr<engine::WebRequest> GetWebRequest();
    /// One poll: reports the progress and ends a download that has stalled.
    void UpdateProgress();
    /// A failure leaves the old file and shows in the outcome fields.
    void MoveTempFile();
    void Abort();
    void Dispose();

private:
    static engine::Routine AwaitEnd(std::shared_ptr<CustomWebRequest> download);
    void Conclude();
    void Judge();
    void Fail(std::int64_t code, std::string text);
    void EndWithTimeOut();
    void DisposeUnlessSentAgain(int sendsBefore);
    void DiscardTempFile();
    void ReleaseRequest();

    engine::Ref<CustomWebRequestManager> manager;
    std::shared_ptr<ByteCacheStruct> buffer;
    std::shared_ptr<CustomDownloadFileHandler> customDownloadFileHandler;
    std::shared_ptr<engine::WebRequest> webRequest;
    StallWatch watch;
    int sendCount = 0;  ///< Tells whether a callback has sent the request again.
};

}  // namespace lumora
