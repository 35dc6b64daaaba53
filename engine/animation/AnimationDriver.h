#pragma once

#include "engine/animation/PoseMixer.h"
#include "engine/scene/Component.h"
#include "engine/scene/PhaseMember.h"

namespace engine {

/// What the clip player and the animator share: layers of clips that run in game time between the updates and
/// the late updates, pose the transforms below the object, and send their events to its components.
class AnimationDriver : public Component, private PhaseMember {
public:
    static void Describe(TypeBuilder<AnimationDriver>& type);

    /// Looks the clips' transforms up anew. Needed only after a change below the object's own children.
    virtual void Rebind() { mixer.Rebind(); }

protected:
    AnimationDriver() : PhaseMember(FramePhase::Animation) {}

    void OnEnable() override { SetJoined(true); }
    void OnDisable() override { SetJoined(false); }
    void OnChildrenChanged() override { Rebind(); }

    virtual void Animate(float deltaTime) = 0;

    void Start(ClipLayer& layer, const std::shared_ptr<ClipState>& state, float fadeSeconds);
    /// Whether something was started that has not had a frame yet. That outlasts a deactivation, so the order
    /// in which an object's components are disabled does not matter to one that restarts a clip then.
    bool HasFreshStart() const { return hasFreshStart; }
    /// Moves the layers on, and notes the events that their current clips pass for the end of the frame's
    /// work.
    void Advance(float deltaTime);
    void ApplyPose() { mixer.Apply(layers, Owner()); }

    std::vector<ClipLayer> layers;
    PoseMixer mixer;

private:
    struct DueEvent {
        Ref<AnimationClip> clip;
        size_t index;
    };

    void OnPhase() override;
    void NoteEvents(const ClipState& state);

    std::vector<DueEvent> dueEvents;
    bool hasFreshStart = false;
};

}  // namespace engine
