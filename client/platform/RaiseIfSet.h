#pragma once

#include <functional>

namespace lumora {

/// Calls a callback field unless it is empty. Takes a copy, because a callback may replace itself while it
/// runs.
template <class Signature, class... Values>
void RaiseIfSet(std::function<Signature> callback, const Values&... values) {
    if (callback) callback(values...);
}

}  // namespace lumora
