#pragma once

#include "engine/animation/AnimationDriver.h"
#include "engine/animation/AnimatorController.h"

namespace engine {

class Renderer;

/// What an animator does while no camera sees any renderer below it.
enum class AnimatorCulling {
    AlwaysAnimate,
    CullUpdateTransforms,  ///< Time, events and root motion go on, but the pose is left as it is.
    CullCompletely,
};

/// A component beside an animator that moves the object by the animator's deltas in its place.
class RootMotionHandler {
public:
    /// In every frame that the animator runs, while the component is enabled.
    virtual void OnRootMotion() = 0;

protected:
    ~RootMotionHandler() = default;
};

/// Plays the named states of a controller in layers. Disabling it is a pause; deactivating its object puts
/// the transforms back to rest and each layer into its first state.
class Animator : public AnimationDriver {
public:
    static void Describe(TypeBuilder<Animator>& type);

    static constexpr int AnyLayer = -1;  ///< The first layer that has the state.

    float speed = 1;
    AnimatorCulling culling = AnimatorCulling::AlwaysAnimate;
    /// Whether the object moves by the deltas when there is no `RootMotionHandler`.
    bool applyRootMotion = false;

    Ref<AnimatorController> Controller() const { return controller; }
    void SetController(Ref<AnimatorController> newController);
    /// The transform, by its path, whose tracks in the first layer become the deltas and no longer move it.
    const std::optional<std::string>& RootMotionPath() const { return mixer.excludedPath; }
    void SetRootMotionPath(const std::optional<std::string>& path);

    /// Switches at once. A state that is playing goes on unless it is given a time, in lengths of its clip.
    /// Without such a state this and the next two warn and return false.
    bool Play(std::string_view state, int layer = AnyLayer, std::optional<float> normalizedTime = {});
    bool PlayByHash(int stateHash, int layer = AnyLayer, std::optional<float> normalizedTime = {});
    /// May be called in every frame: a state that is current already goes on as it was.
    bool CrossFade(std::string_view state, float seconds, int layer = AnyLayer);
    bool HasState(std::string_view state, int layer = AnyLayer) const;

    static int HashOf(std::string_view state);
    /// These four tell of the state that a layer is in or is fading to. For a layer that does not exist they
    /// give the empty name, its hash, none and 0.
    std::string CurrentState(int layer = 0) const;
    int CurrentStateHash(int layer = 0) const;
    Ref<AnimationClip> CurrentClip(int layer = 0) const;
    float NormalizedTime(int layer = 0) const;

    int LayerCount() const { return static_cast<int>(layers.size()); }
    /// A layer that does not exist has the weight 0 and keeps it.
    float LayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    /// The root motion of the last frame: a move in the world, and a turn about the object's own axes.
    Vec3 DeltaPosition() const { return deltaPosition; }
    Quat DeltaRotation() const { return deltaRotation; }

    void Rebind() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Animate(float deltaTime) override;

private:
    struct Found {
        int layer = 0;
        std::shared_ptr<ClipState> state;
    };

    Found Find(int stateHash, int layer) const;
    bool Enter(const Found& found, float fadeSeconds, std::optional<float> normalizedTime);
    bool WarnOfMissing(std::string_view state) const;
    const ClipState* Current(int layer) const;
    void Restart();
    void FollowEndedStates();
    void MoveRoot();
    void CollectRenderers();
    bool IsSeen() const;

    Ref<AnimatorController> controller;
    std::vector<Ref<Renderer>> renderers;
    Vec3 deltaPosition;
    Quat deltaRotation;
};

}  // namespace engine
