#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "engine/base/Math.h"

namespace glm {

template <length_t N>
void PrintTo(const vec<N, float>& v, std::ostream* out) {
    for (length_t i = 0; i < N; ++i) *out << (i == 0 ? "(" : ", ") << v[i];
    *out << ")";
}

}  // namespace glm

namespace engine {

inline void PrintTo(const Color& color, std::ostream* out) {
    glm::PrintTo(color.AsVector(), out);
}

/// Matches a vector within a distance of `expected`: `EXPECT_THAT(position, Near(Vec3(1, 2, 3)))`.
MATCHER_P2(Near, expected, tolerance, "is near " + testing::PrintToString(expected)) {
    return glm::distance(arg, expected) <= tolerance;
}

template <class Vector>
auto Near(const Vector& expected) {
    return Near(expected, 1e-3f);
}

}  // namespace engine
