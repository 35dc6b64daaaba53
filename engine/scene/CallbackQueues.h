#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The components that await `OnStart` or have a per-frame callback, in the order of enabling. Only
/// components and the frame loop use it.
class CallbackQueues {
public:
    static void Join(Component& component);
    static void Leave(Component& component);
    static void LeaveForGood(Component& component, Component::Beat beat);

    static void RunStarts();
    /// Runs the pending starts first. A component that joins meanwhile waits for the next time.
    static void Run(Component::Beat beat);

private:
    struct State;

    static void Vacate(Component& component, int beat);
    static void CloseGaps(Component::Beat beat);
};

}  // namespace engine
