/*
 * Evaluates a gradient by blending each channel on its own, with colour and alpha taken from
 * separate key lists.
 */
#include "engine/base/ColorGradient.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

template <class Key, class Channel>
float Blend(const std::vector<Key>& keys, float time, Channel channel) {
    if (keys.empty()) return 1;
    // Written as a negation so that a NaN time also gets the first key.
    if (!(time > keys.front().time)) return channel(keys.front());
    const auto next = std::ranges::find_if(keys, [&](const Key& key) { return key.time > time; });
    if (next == keys.end()) return channel(keys.back());
    const Key& previous = *(next - 1);
    // The previous key is at or before `time` and the next one after it, so the divisor is
    // positive. Keys at 0 and 2 blend by 0.25 at time 0.5.
    return std::lerp(channel(previous), channel(*next),
                     (time - previous.time) / (next->time - previous.time));
}

}  // namespace

Color ColorGradient::Evaluate(float time) const {
    return {Blend(colorKeys, time, [](const ColorKey& key) { return key.color.r; }),
            Blend(colorKeys, time, [](const ColorKey& key) { return key.color.g; }),
            Blend(colorKeys, time, [](const ColorKey& key) { return key.color.b; }),
            Blend(alphaKeys, time, [](const AlphaKey& key) { return key.alpha; })};
}

}  // namespace engine
