/*
 * Keeps the high-water marks of one request and the real time at which either last rose; the
 * caller compares the idle time with its own limit.
 */
#include "client/resources/download/StallWatch.h"

#include <algorithm>

#include "engine/scene/Time.h"

namespace lumora {

using engine::Time;

void StallWatch::Start() {
    *this = {.lastLoadTime = Time::RealNow()};
}

bool StallWatch::Observe(const engine::WebRequest& request) {
    const float fraction = request.Progress();
    const std::uint64_t bytes = request.DownloadedBytes();
    const bool progressRose = fraction > progress;
    // Needs the old marks, so it comes before they are raised.
    if (progressRose || bytes > downloadSize) lastLoadTime = Time::RealNow();
    progress = std::max(progress, fraction);
    downloadSize = std::max(downloadSize, bytes);
    return progressRose;
}

double StallWatch::IdleSeconds() const {
    return Time::RealNow() - lastLoadTime;
}

}  // namespace lumora
