#include "engine/net/WebRequest.h"

#include <algorithm>
#include <map>

#include "engine/base/Error.h"
#include "engine/base/Immortal.h"
#include "engine/base/Text.h"
#include "engine/base/ThreadPool.h"
#include "engine/device/Locations.h"
#include "engine/net/TransferThread.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/FrameLoop.h"

namespace engine {

namespace {

/// Keeps the running requests alive. Other threads know them only by address, and never own one.
struct RunningRequests {
    RunningRequests() {
        FrameLoop::ShuttingDown().Connect([this] {
            for (const auto& [address, request] : std::exchange(byAddress, {})) request->Abort();
        });
    }

    std::map<const WebRequest*, std::shared_ptr<WebRequest>> byAddress;
};

auto& Running() {
    return Immortal<RunningRequests>().byAddress;
}

/// Kept apart from the shared pool, where slow downloads could keep a local file waiting.
constexpr std::size_t LocalReadThreads = 2;

TransferThread& HttpThread() {
    static TransferThread thread;
    return thread;
}

void ReadLocally(Transfer& transfer) {
    try {
        const std::string bytes = ReadLocation(transfer.GetOrder().url);
        transfer.SetContentLength(bytes.size());
        transfer.Write(bytes);
        transfer.End({WebResult::Success, HttpOk});
    } catch (const std::exception& failure) {
        transfer.End({.result = WebResult::ConnectionError, .error = failure.what()});
    }
}

void Begin(std::shared_ptr<Transfer> transfer) {
    transfer->OpenFile();
    if (transfer->HasEnded()) return;
    if (IsLocalLocation(transfer->GetOrder().url)) {
        static ThreadPool readers(LocalReadThreads);
        readers.Run([transfer](const std::stop_token&) { ReadLocally(*transfer); });
    } else {
        HttpThread().Add(std::move(transfer));
    }
}

void WakeWorkerOf(const Transfer& transfer) {
    if (!IsLocalLocation(transfer.GetOrder().url)) HttpThread().Wake();
}

}  // namespace

void WebRequest::Describe(TypeBuilder<WebRequest>& type) {
    type.Base<AsyncOperation>()
        .StaticMethod("Get", &Get)
        .StaticMethod("Post", &Post)
        .StaticMethod("PostBytes", &PostBytes)
        .Method("SetHeader", &WebRequest::SetHeader)
        .Method("SetTimeout", &WebRequest::SetTimeout)
        .Method("SaveTo", &WebRequest::SaveTo)
        .Method("StreamTo", &WebRequest::StreamTo)
        .Method("Send", &WebRequest::Send)
        .Method("Abort", &WebRequest::Abort)
        .Property("url", &WebRequest::Url)
        .Property("result", &WebRequest::Result)
        .Property("succeeded", &WebRequest::Succeeded)
        .Property("status", &WebRequest::Status)
        .Property("error", &WebRequest::ErrorText)
        .Property("downloadedBytes", &WebRequest::DownloadedBytes)
        .Property("bytes", &WebRequest::Bytes)
        .Property("text", &WebRequest::Text);
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    auto request = std::make_shared<WebRequest>();
    request->order.url = std::move(url);
    return request;
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, const WebForm& form) {
    auto request = PostBytes(std::move(url), form.Encode());
    request->SetHeader("Content-Type", WebForm::ContentType);
    return request;
}

std::shared_ptr<WebRequest> WebRequest::PostBytes(std::string url, std::string body) {
    auto request = Get(std::move(url));
    request->order.postBody = std::move(body);
    request->SetHeader("Content-Type", "application/octet-stream");
    return request;
}

void WebRequest::SetHeader(std::string name, std::string value) {
    RequireUnsent();
    SetHttpHeader(order.headers, std::move(name), std::move(value));
}

void WebRequest::SetTimeout(int seconds) {
    RequireUnsent();
    order.timeout = std::chrono::seconds(std::max(seconds, 0));
}

void WebRequest::SaveTo(std::string path) {
    StreamTo(nullptr);
    order.filePath = std::move(path);
}

void WebRequest::StreamTo(std::shared_ptr<DownloadHandler> bodyHandler) {
    RequireUnsent();
    handler = std::move(bodyHandler);
    order.isStreamed = handler != nullptr;
    order.filePath.clear();
}

void WebRequest::RequireUnsent() const {
    if (transfer) throw Error("The request for {} has been sent already", order.url);
}

std::shared_ptr<WebRequest> WebRequest::Send() {
    RequireUnsent();
    const auto self = shared_from_this();
    transfer = std::make_shared<Transfer>(order, [address = this] {
        FrameLoop::Post([address] {
            const auto found = Running().find(address);
            if (found != Running().end()) std::shared_ptr(found->second)->TakeNews();
        });
    });
    Running().emplace(this, self);
    Begin(transfer);
    return self;
}

void WebRequest::Abort() {
    if (transfer) Finish({.result = WebResult::ConnectionError, .error = "Request aborted"});
}

void WebRequest::TakeNews() {
    Transfer::News news = transfer->Collect();
    if (handler) {
        WakeWorkerOf(*transfer);
        try {
            HandOver(news);
        } catch (const std::exception& failure) {
            Finish({.result = WebResult::HandlerError, .error = failure.what()});
        }
    } else {
        body = std::move(news.body);
    }
    if (news.outcome.result != WebResult::InProgress) Finish(std::move(news.outcome));
}

void WebRequest::HandOver(const Transfer::News& news) {
    if (const auto length = transfer->ContentLength(); length && !std::exchange(handlerHasLength, true)) {
        handler->OnContentLength(*length);
    }
    std::string_view data = news.body;
    while (!data.empty() && Result() == WebResult::InProgress) {
        const std::span<char> buffer = handler->ReceiveBuffer();
        const std::string_view piece =
            buffer.empty() ? data : std::string_view(buffer.data(), data.copy(buffer.data(), buffer.size()));
        if (!handler->OnData(piece)) throw Error("The download handler refused the data");
        data.remove_prefix(piece.size());
    }
    const bool isWhole = news.outcome.status != 0;
    if (isWhole && Result() == WebResult::InProgress) handler->OnComplete();
}

void WebRequest::Finish(Transfer::Outcome ending) {
    if (Result() != WebResult::InProgress) return;
    if (!transfer->HasEnded()) {
        transfer->End(ending);
        WakeWorkerOf(*transfer);
    }
    outcome = std::move(ending);
    const auto keptUntilReturn = Running().extract(this);
    Complete();
}

float WebRequest::Progress() const {
    if (Status() != 0) return 1;
    if (!transfer) return 0;
    if (handler) return handler->Progress();
    const auto length = static_cast<double>(transfer->ContentLength().value_or(0));
    return length > 0 ? static_cast<float>(std::min(static_cast<double>(DownloadedBytes()) / length, 1.0))
                      : 0;
}

std::uint64_t WebRequest::DownloadedBytes() const {
    return transfer ? transfer->ReceivedBytes() : 0;
}

std::string WebRequest::Text() const {
    return DecodeText(body);
}

}  // namespace engine
