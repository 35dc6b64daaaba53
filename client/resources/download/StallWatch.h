#pragma once

#include <cstdint>

#include "engine/net/WebRequest.h"

namespace lumora {

/// Follows a request from poll to poll, to tell for how long it has not moved.
struct StallWatch {
    float progress = 0;              ///< The highest seen.
    std::uint64_t downloadSize = 0;  ///< The highest byte count seen.
    double lastLoadTime = 0;         ///< The real time at which either last rose.

    void Start();
    /// Returns whether the progress rose.
    bool Observe(const engine::WebRequest& request);
    double IdleSeconds() const;
};

}  // namespace lumora
