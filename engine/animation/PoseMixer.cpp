/*
 * Turns the playing clips of several layers into one pose. `Apply` puts the slots back to rest,
 * lets `Add` sum up the weighted samples of a layer, has `FinishLayer` mix their average over the
 * layers below, and writes the result to the transforms at the end. Clips that move the same value
 * share a slot. Bindings hold indices into `slots`, so slots may be appended but not removed or
 * reordered while bindings exist.
 */
#include "engine/animation/PoseMixer.h"

#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

Vec4 Read(const Transform& transform, TrackChannel channel) {
    if (channel == TrackChannel::Rotation) return AsKey(transform.LocalRotation());
    return {channel == TrackChannel::Position ? transform.LocalPosition() : transform.LocalScale(), 0};
}

void Write(Transform& transform, TrackChannel channel, const Vec4& value) {
    if (channel == TrackChannel::Position) transform.SetLocalPosition(Vec3(value));
    if (channel == TrackChannel::Rotation) transform.SetLocalRotation(AsRotation(value));
    if (channel == TrackChannel::Scale) transform.SetLocalScale(Vec3(value));
}

/// Of the two quaternions of a rotation, the one that blends with `other` along the shorter arc.
Vec4 AlignedWith(const Vec4& value, const Vec4& other, TrackChannel channel) {
    // A quaternion and its negative are the same rotation, but summed with opposite signs they
    // would cancel out. Against an empty sum the dot product is 0, so the first sample keeps its
    // sign.
    return channel == TrackChannel::Rotation && glm::dot(value, other) < 0 ? -value : value;
}

}  // namespace

void PoseMixer::Apply(std::span<const ClipLayer> layers, const SceneObject& root) {
    for (Slot& slot : slots) slot.value = slot.rest;
    for (const ClipLayer& layer : layers) {
        for (const auto& state : layer.states) {
            if (state->enabled && state->weight > 0 && state->clip) Add(*state, root);
        }
        FinishLayer(Clamp01(layer.weight));
    }
    for (const Slot& slot : slots) {
        // A target that is gone gives null here; its slot stays, so the indices of the others
        // hold.
        if (Transform* target = slot.target.Get()) Write(*target, slot.channel, slot.value);
    }
}

void PoseMixer::Add(const ClipState& state, const SceneObject& root) {
    const AnimationClip& clip = *state.clip;
    const float time = WrapTime(state.time, clip.Length(), state.EffectiveWrapMode());
    const std::vector<int>& bound = SlotsOf(clip, root);
    for (size_t track = 0; track < bound.size(); ++track) {
        if (bound[track] == Unbound) continue;
        Slot& slot = slots[bound[track]];
        // Weights 0.25 and 0.75 on the values 0 and 4 leave a sum of 3 and a weight of 1, from
        // which `FinishLayer` gets the average.
        slot.sum += AlignedWith(clip.Tracks()[track].Sample(time), slot.sum, slot.channel) * state.weight;
        slot.weight += state.weight;
    }
}

void PoseMixer::FinishLayer(float layerWeight) {
    for (Slot& slot : slots) {
        // Nothing in this layer moves the slot, so the value from below shows through; this also
        // avoids a division by zero.
        if (slot.weight == 0) continue;
        const Vec4 ofLayer = std::exchange(slot.sum, {}) / slot.weight;
        // The exchanges empty the slot for the next layer. A lone clip at weight 0.4 gives its
        // full value as the average but a share of 0.4, so 60% of what lies below remains.
        const float share = Clamp01(std::exchange(slot.weight, 0)) * layerWeight;
        slot.value = glm::mix(slot.value, AlignedWith(ofLayer, slot.value, slot.channel), share);
    }
}

const std::vector<int>& PoseMixer::SlotsOf(const AnimationClip& clip, const SceneObject& root) {
    const auto found = std::ranges::find(bindings, Ref<AnimationClip>(clip), &Binding::clip);
    if (found != bindings.end()) return found->slots;
    // The reference returned holds until another clip is bound, as that may move the bindings;
    // `Add` is done with it by then.
    Binding& binding = bindings.emplace_back(clip);
    for (const Track& track : clip.Tracks()) binding.slots.push_back(SlotOf(track, root));
    return binding.slots;
}

int PoseMixer::SlotOf(const Track& track, const SceneObject& root) {
    const Ref<SceneObject> object = root.FindChild(track.path);
    // A path that is not found is remembered as `Unbound` until `Rebind`. The excluded path still
    // gets its scale, since root motion only covers moving and turning.
    if (!object || (track.path == excludedPath && track.channel != TrackChannel::Scale)) return Unbound;

    const Ref<Transform> target = object->GetTransform();
    const auto isSame = [&](const Slot& slot) {
        return slot.target == target && slot.channel == track.channel;
    };
    const auto index = static_cast<size_t>(std::ranges::find_if(slots, isSame) - slots.begin());
    if (index == slots.size()) {
        const Vec4 rest = Read(*target, track.channel);
        // `value` must start at rest too, because `Apply` has already done its reset when a clip
        // is bound. Slots outlive `Rebind`, so an animated pose is not read back as the rest of a
        // known slot.
        slots.push_back({target, track.channel, rest, rest});
    }
    return static_cast<int>(index);
}

}  // namespace engine
