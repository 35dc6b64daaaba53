#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/net/DownloadHandler.h"
#include "engine/net/Transfer.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebResult.h"
#include "engine/scene/AsyncOperation.h"

namespace engine {

/// One GET or POST, worked on in the background. Main thread only.
///
///     auto request = WebRequest::Get(url);
///     co_await request->Send();
///     if (request->Succeeded()) Use(request->Text());
///
/// The address is HTTP, HTTPS or a local location: "file://", "jar:file://" or a bare path. An HTTP answer
/// cannot redirect to a local one. A request that was sent runs to its end even when nobody holds it.
class WebRequest : public AsyncOperation, public std::enable_shared_from_this<WebRequest> {
public:
    static void Describe(TypeBuilder<WebRequest>& type);

    /// These make a request and do not send it.
    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> Post(std::string url, const WebForm& form);
    static std::shared_ptr<WebRequest> PostBytes(std::string url, std::string body);

    /// The settings throw once the request has been sent.
    void SetHeader(std::string name, std::string value);
    /// A limit for the whole request, in seconds of the wall clock. 0 is none.
    void SetTimeout(int seconds);
    /// The body goes straight into this file, whose folder is made when missing. A failure leaves what was
    /// written.
    void SaveTo(std::string path);
    void StreamTo(std::shared_ptr<DownloadHandler> bodyHandler);

    /// Returns this request, to be waited for. It is never done before the next frame. Throws when called
    /// twice.
    std::shared_ptr<WebRequest> Send();
    /// Ends a running request with a connection error. From here on, its file and its handler are left alone.
    void Abort();

    const std::string& Url() const { return order.url; }
    WebResult Result() const { return outcome.result; }
    bool Succeeded() const { return Result() == WebResult::Success; }
    /// The HTTP status of a whole answer, 200 for a local file that was read, and otherwise 0.
    int Status() const { return outcome.status; }
    /// Empty unless the request has failed.
    const std::string& ErrorText() const { return outcome.error; }

    /// From 0 to 1. It stays 0 until the end when the server gives no length.
    float Progress() const override;
    std::uint64_t DownloadedBytes() const;

    /// The body, when it went neither to a file nor to a handler. Empty until the request is done.
    const std::string& Bytes() const { return body; }
    /// The body as text, without a byte-order mark.
    std::string Text() const;

private:
    void RequireUnsent() const;
    void TakeNews();
    void HandOver(const Transfer::News& news);
    void Finish(Transfer::Outcome ending);

    Transfer::Order order;
    std::shared_ptr<DownloadHandler> handler;
    std::shared_ptr<Transfer> transfer;
    bool handlerHasLength = false;
    Transfer::Outcome outcome;
    std::string body;
};

}  // namespace engine
