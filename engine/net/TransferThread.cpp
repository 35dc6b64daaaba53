#include "engine/net/TransferThread.h"

#include <fmt/format.h>

#include <utility>

namespace engine {

namespace {

constexpr int LongestPollMs = 1000;
/// libcurl's own choice follows the number of running transfers, and would close connections between two
/// files.
constexpr long KeptConnections = 32;

}  // namespace

/// A transfer while libcurl works on it.
class TransferThread::Exchange {
public:
    Exchange(CURLM* multi, std::shared_ptr<Transfer> shared)
        : multi(multi),
          transfer(std::move(shared)),
          easy(transfer->GetOrder().url, transfer->GetOrder().headers) {
        const Transfer::Order& order = transfer->GetOrder();
        easy.SendBodyTo(*this);
        easy.Set(CURLOPT_TIMEOUT, static_cast<long>(order.timeout.count()));
        if (order.postBody) {
            easy.Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(order.postBody->size()));
            easy.Set(CURLOPT_POSTFIELDS, order.postBody->data());
        }
        curl_multi_add_handle(multi, Handle());
    }

    ~Exchange() { curl_multi_remove_handle(multi, Handle()); }

    CURL* Handle() const { return easy.Handle(); }
    bool HasEnded() const { return transfer->HasEnded(); }

    std::size_t Receive(std::string_view data) {
        isPaused = transfer->IsFull();
        if (isPaused) return CURL_WRITEFUNC_PAUSE;
        if (const auto length = easy.ContentLength()) transfer->SetContentLength(*length);
        return transfer->Write(data) ? data.size() : CURL_WRITEFUNC_ERROR;
    }

    void ResumeIfCollected() {
        if (!isPaused || transfer->IsFull()) return;
        isPaused = false;
        curl_easy_pause(Handle(), CURLPAUSE_CONT);
    }

    void Finish(CURLcode code) {
        const int status = easy.Status();
        if (code != CURLE_OK) {
            transfer->End({.result = WebResult::ConnectionError, .error = easy.Describe(code)});
        } else if (status >= HttpFirstErrorStatus) {
            transfer->End({WebResult::ProtocolError, status, fmt::format("HTTP status {}", status)});
        } else {
            transfer->End({WebResult::Success, status});
        }
    }

private:
    CURLM* multi;
    std::shared_ptr<Transfer> transfer;
    CurlEasy easy;
    bool isPaused = false;
};

TransferThread::TransferThread() {
    curl_multi_setopt(multi.get(), CURLMOPT_MAXCONNECTS, KeptConnections);
    // libcurl would buffer without limit for a paused transfer that shares its connection with a running one.
    curl_multi_setopt(multi.get(), CURLMOPT_PIPELINING, CURLPIPE_NOTHING);
    thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

TransferThread::~TransferThread() {
    thread.request_stop();
    Wake();
}

void TransferThread::Add(std::shared_ptr<Transfer> transfer) {
    {
        const std::scoped_lock lock(mutex);
        added.push_back(std::move(transfer));
    }
    Wake();
}

void TransferThread::Wake() {
    curl_multi_wakeup(multi.get());
}

void TransferThread::Run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        StartAdded();
        ResumeOrDrop();
        int running = 0;
        curl_multi_perform(multi.get(), &running);
        FinishCompleted();
        curl_multi_poll(multi.get(), nullptr, 0, LongestPollMs, nullptr);
    }
}

void TransferThread::StartAdded() {
    std::vector<std::shared_ptr<Transfer>> transfers;
    {
        const std::scoped_lock lock(mutex);
        transfers.swap(added);
    }
    for (const std::shared_ptr<Transfer>& transfer : transfers) {
        try {
            auto exchange = std::make_unique<Exchange>(multi.get(), transfer);
            CURL* handle = exchange->Handle();
            exchanges.emplace(handle, std::move(exchange));
        } catch (const std::exception& failure) {
            transfer->End({.result = WebResult::ConnectionError, .error = failure.what()});
        }
    }
}

void TransferThread::ResumeOrDrop() {
    std::erase_if(exchanges, [](const auto& entry) { return entry.second->HasEnded(); });
    for (const auto& [handle, exchange] : exchanges) exchange->ResumeIfCollected();
}

void TransferThread::FinishCompleted() {
    int remaining = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &remaining)) {
        const auto completed = exchanges.extract(message->easy_handle);
        completed.mapped()->Finish(message->data.result);
    }
}

}  // namespace engine
