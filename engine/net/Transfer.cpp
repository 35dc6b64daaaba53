#include "engine/net/Transfer.h"

#include <fmt/format.h>

#include <filesystem>
#include <system_error>
#include <utility>

namespace engine {

namespace {

/// How far a streamed body may run ahead of the main thread: at 60 frames a second, 240 MB a second.
constexpr std::size_t StreamAheadBytes = std::size_t{4} << 20;
/// A server must not be able to use up the memory with an endless answer.
constexpr std::size_t LargestBodyInMemory = std::size_t{1} << 30;

}  // namespace

Transfer::Transfer(Order order, std::function<void()> notify)
    : order(std::move(order)), notify(std::move(notify)) {}

std::optional<std::uint64_t> Transfer::ContentLength() const {
    const std::scoped_lock lock(mutex);
    return contentLength;
}

bool Transfer::HasEnded() const {
    const std::scoped_lock lock(mutex);
    return outcome.result != WebResult::InProgress;
}

void Transfer::OpenFile() {
    if (order.filePath.empty()) return;
    std::error_code shownByOpen;
    std::filesystem::create_directories(std::filesystem::path(order.filePath).parent_path(), shownByOpen);

    const std::scoped_lock lock(mutex);
    file.open(order.filePath, std::ios::binary);
    if (!file) EndLocked(FileFailure());
}

Transfer::News Transfer::Collect() {
    const std::scoped_lock lock(mutex);
    if (!order.isStreamed && outcome.result == WebResult::InProgress) return {};
    return {std::exchange(body, {}), outcome};
}

void Transfer::SetContentLength(std::uint64_t length) {
    const std::scoped_lock lock(mutex);
    contentLength = length;
}

bool Transfer::IsFull() const {
    const std::scoped_lock lock(mutex);
    return order.isStreamed && body.size() >= StreamAheadBytes;
}

bool Transfer::Write(std::string_view data) {
    const std::scoped_lock lock(mutex);
    if (outcome.result != WebResult::InProgress) return false;

    if (file.is_open()) {
        if (!file.write(data.data(), std::ssize(data))) EndLocked(FileFailure());
    } else if (body.size() + data.size() > LargestBodyInMemory) {
        EndLocked({.result = WebResult::HandlerError, .error = "The body is too large to keep in memory"});
    } else {
        if (order.isStreamed && body.empty()) notify();
        body += data;
    }
    receivedBytes += data.size();
    return outcome.result == WebResult::InProgress;
}

void Transfer::End(Outcome ending) {
    const std::scoped_lock lock(mutex);
    if (outcome.result == WebResult::InProgress) EndLocked(std::move(ending));
}

void Transfer::EndLocked(Outcome ending) {
    outcome = std::move(ending);
    if (file.is_open()) {
        file.close();
        if (!file && outcome.result == WebResult::Success) outcome = FileFailure();
    }
    notify();
}

Transfer::Outcome Transfer::FileFailure() const {
    return {
        .result = WebResult::HandlerError,
        .error = fmt::format("Cannot write {}: {}", order.filePath, std::generic_category().message(errno))};
}

}  // namespace engine
