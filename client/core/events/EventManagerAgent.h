#pragma once

#include <cstdint>

#include "engine/reflect/ScriptFunction.h"

namespace lumora {

/// The scripts' way to the shared event table. Besides these it has `dispatchEvent` with up to three
/// arguments.
class EventManagerAgent {
public:
    static void Describe(engine::TypeBuilder<EventManagerAgent>& type);

    /// Returns the handle that removes the listener. Handles count up from 0 over the whole process; a
    /// `paramCount` outside 0 to 3 uses one up and adds nothing.
    static std::uint32_t addEventListener(int id, const engine::ScriptFunction& function, int paramCount);

    /// `paramCount` must be the one that was given with the handle. The handle is spent even under a wrong
    /// id.
    static void removeEventListener(int id, std::uint32_t handle, int paramCount);

private:
    static inline std::uint32_t callback_count = 0;
};

}  // namespace lumora
