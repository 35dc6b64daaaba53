#pragma once

#include <memory>
#include <string>

#include "engine/net/WebRequest.h"

namespace engine {

/// The one-shot request that scripts poll: it is sent when it is made and keeps the whole body in memory.
/// Main thread only.
class SimpleDownload {
public:
    static void Describe(TypeBuilder<SimpleDownload>& type);

    /// A GET.
    explicit SimpleDownload(std::string url);
    /// A POST of `body`.
    SimpleDownload(std::string url, std::string body, const HttpHeaders& headers);

    const std::string& Url() const { return request->Url(); }
    bool IsDone() const { return request->Result() != WebResult::InProgress; }
    float Progress() const { return request->Progress(); }
    /// Empty unless it has failed.
    const std::string& ErrorText() const { return request->ErrorText(); }
    const std::string& Bytes() const { return request->Bytes(); }
    std::string Text() const { return request->Text(); }

    /// Aborts it when it is still running.
    void Dispose() { request->Abort(); }

private:
    std::shared_ptr<WebRequest> request;
};

}  // namespace engine
