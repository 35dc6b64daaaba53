#pragma once

#include <optional>

#include "engine/animation/ClipLayer.h"

namespace engine {

class SceneObject;
class Transform;

/// Blends layers of clips into the transforms below an object. Each value that one of its clips has ever
/// moved is remembered at rest, and goes back there as far as no playing clip has a say in it.
class PoseMixer {
public:
    /// Where the tracks of this path move and turn, they are left out of the pose: they are root motion.
    std::optional<std::string> excludedPath;

    /// Later layers cover earlier ones by their weights, in the values that their clips move.
    void Apply(std::span<const ClipLayer> layers, const SceneObject& root);
    /// Looks the tracks' paths up anew when they are next needed.
    void Rebind() { bindings.clear(); }

private:
    static constexpr int Unbound = -1;

    /// One value of one transform.
    struct Slot {
        Ref<Transform> target;
        TrackChannel channel;
        Vec4 rest;
        Vec4 value;  ///< Of the layers so far.
        Vec4 sum;    ///< This and the next: of the layer at hand.
        float weight = 0;
    };

    struct Binding {
        Ref<AnimationClip> clip;
        std::vector<int> slots;  ///< For each track.
    };

    void Add(const ClipState& state, const SceneObject& root);
    void FinishLayer(float layerWeight);
    const std::vector<int>& SlotsOf(const AnimationClip& clip, const SceneObject& root);
    int SlotOf(const Track& track, const SceneObject& root);

    std::vector<Slot> slots;
    std::vector<Binding> bindings;
};

}  // namespace engine
