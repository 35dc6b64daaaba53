#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace engine {

/// Takes the body of a `WebRequest` piece by piece, on the main thread: first its length, when the server
/// gives one, then the data, and the completion only when the body is whole.
class DownloadHandler {
public:
    virtual ~DownloadHandler() = default;

    /// The pieces are handed over in this buffer, so none is larger. Without one they come in any size.
    virtual std::span<char> ReceiveBuffer() { return {}; }

    virtual void OnContentLength(std::uint64_t length) = 0;
    /// Returning false ends the transfer, with `WebResult::HandlerError`.
    virtual bool OnData(std::string_view piece) = 0;
    virtual void OnComplete() = 0;

    /// From 0 to 1. The request reports it as its own.
    virtual float Progress() const = 0;
};

}  // namespace engine
