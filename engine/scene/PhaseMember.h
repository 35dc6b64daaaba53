#pragma once

#include <cstddef>

#include "engine/scene/FrameLoop.h"

namespace engine {

/// A base for components that work in one of the frame's phases. Unlike a listener of the phase, a member
/// joins and leaves in constant time and without allocating, which pooled objects rely on.
class PhaseMember {
public:
    PhaseMember(const PhaseMember&) = delete;
    PhaseMember& operator=(const PhaseMember&) = delete;

protected:
    explicit PhaseMember(FramePhase phase) : phase(phase) {}
    ~PhaseMember();

    void SetJoined(bool join);

private:
    struct Roster;
    static constexpr size_t Unlisted = static_cast<size_t>(-1);

    /// Once a frame while joined. An error is logged, and the next member runs.
    virtual void OnPhase() = 0;

    FramePhase phase;
    size_t place = Unlisted;  ///< Kept after leaving until the phase has next run.
    bool joined = false;
};

}  // namespace engine
