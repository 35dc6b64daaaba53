#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/core.h>

namespace engine {

/// What the engine and the client throw. The message is written for the developer who reads the log.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}

    template <class First, class... Rest>
    Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
        : Error(fmt::vformat(format, fmt::make_format_args(first, rest...))) {}
};

/// A failure inside a script.
class ScriptError : public Error {
public:
    ScriptError(const std::string& message, std::string traceback)
        : Error(message), traceback(std::move(traceback)) {}

    std::string traceback;
};

}  // namespace engine
