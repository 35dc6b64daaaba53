#pragma once

#include <cstdint>

#include "engine/reflect/Object.h"

namespace engine {

/// A whole number that tells an object from all others, living or destroyed. It is small enough for a
/// script's number to hold and to print in full.
inline std::int64_t InstanceIdOf(const Object& object) {
    constexpr int SlotBits = 24;
    return (static_cast<std::int64_t>(object.Id().generation) << SlotBits) + object.Id().slot;
}

}  // namespace engine
