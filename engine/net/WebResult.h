#pragma once

namespace engine {

/// How a request ended, or that it has not yet. Scripts read the numbers as `Engine.WebResult`.
enum class WebResult {
    InProgress = 0,
    Success = 1,
    ConnectionError =
        2,              ///< No whole answer: refused, cut short, timed out, aborted or a missing local file.
    ProtocolError = 3,  ///< A status of 400 or more. The body has been received.
    HandlerError = 4,   ///< The body could not be stored.
};

}  // namespace engine
