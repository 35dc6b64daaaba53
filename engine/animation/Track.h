#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

enum class TrackChannel { Position, Rotation, Scale };
enum class TrackInterpolation { Step, Linear, Cubic };

/// The keys of one local value of one transform. A rotation is a quaternion as x, y, z, w.
struct Track {
    std::string path;  ///< From the animated object; empty for that object itself.
    TrackChannel channel = TrackChannel::Position;
    TrackInterpolation interpolation = TrackInterpolation::Linear;
    std::vector<float> times;  ///< Seconds, rising.
    std::vector<Vec4> values;  ///< One for each time; when cubic three: in tangent, value, out tangent.

    /// Throws unless there are keys, the times rise and the values match them.
    void Validate() const;
    /// Holds the first and last values outside the keys. For valid tracks only.
    Vec4 Sample(float time) const;
};

inline Quat AsRotation(const Vec4& value) {
    return Normalized(Quat(value.w, value.x, value.y, value.z));
}

inline Vec4 AsKey(const Quat& rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

}  // namespace engine
