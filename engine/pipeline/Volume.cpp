/*
 * Blends the profiles of the enabled volumes into one shared set of overrides, for one camera at a
 * time. Volumes enter and leave a list as they are enabled and disabled; `BlendFor` resets the
 * results, orders the volumes by priority and moves the results towards each profile by the
 * volume's weight at the camera. `VolumeStack::Get` hands out those same results, so `BlendFor`
 * must run for a camera before its values are read, and the next camera overwrites them.
 */
#include "engine/pipeline/Volume.h"

#include "engine/base/Error.h"
#include "engine/pipeline/Camera.h"
#include "engine/pipeline/EnabledList.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

struct Stack {
    // Persists between cameras, while `byPriority` is refilled by each blend and its pointers are
    // not to be used outside one.
    VolumeProfile blended;
    std::vector<const Volume*> byPriority;
};

}  // namespace

void VolumeProfile::Describe(TypeBuilder<VolumeProfile>& type) {
    type.Constructor<>()
        .Field("overrides", &VolumeProfile::overrides, Scripted | ReadOnly)
        .Method("Find", [](VolumeProfile& self, const Type& wanted) { return self.Find(wanted); })
        .Method("FindOrAdd", [](VolumeProfile& self, const Type& wanted) { return self.FindOrAdd(wanted); })
        .Method("Copy", &VolumeProfile::Copy);
}

Ref<VolumeOverride> VolumeProfile::Find(const Type& type) const {
    for (const Ref<VolumeOverride>& candidate : overrides) {
        // The class must match exactly: asking for a base class does not find its subclasses.
        if (candidate && &candidate->GetType() == &type) return candidate;
    }
    return {};
}

Ref<VolumeOverride> VolumeProfile::FindOrAdd(const Type& type) {
    if (const Ref<VolumeOverride> found = Find(type)) return found;
    if (!type.makeObject || !type.Is(TypeOf<VolumeOverride>()))
        throw Error("A {} is no volume override", type.name);
    std::erase(overrides, nullptr);
    // May move the list's storage, so a profile must not be added to while its `Overrides()` are
    // being walked.
    return overrides.emplace_back(engine::Adopt(type.makeObject()).As<VolumeOverride>());
}

Ref<VolumeProfile> VolumeProfile::Copy() const {
    const auto copy = Create<VolumeProfile>();
    copy->SetName(Name());
    for (const Ref<VolumeOverride>& original : overrides) {
        // Each override is made anew and filled, so changing the copy leaves the original alone.
        if (original) copy->FindOrAdd(original->GetType())->CopyFrom(*original);
    }
    return copy;
}

void VolumeProfile::OnDestroy() {
    for (const Ref<VolumeOverride>& owned : overrides) DestroyIfAlive(owned);
}

void Volume::Describe(TypeBuilder<Volume>& type) {
    type.Field("sharedProfile", &Volume::sharedProfile, Stored | Scripted)
        .Field("priority", &Volume::priority, Stored | Scripted)
        .Field("weight", &Volume::weight, Stored | Scripted)
        .Field("isGlobal", &Volume::isGlobal, Stored | Scripted)
        .Field("size", &Volume::size, Stored | Scripted)
        .Field("blendDistance", &Volume::blendDistance, Stored | Scripted)
        .Property("ownProfile", &Volume::OwnProfile);
}

Ref<VolumeProfile> Volume::OwnProfile() {
    // Without a shared profile this starts out empty. Once it exists, assigning another
    // `sharedProfile` no longer changes what the volume applies.
    if (!ownProfile) ownProfile = sharedProfile ? sharedProfile->Copy() : Create<VolumeProfile>();
    return ownProfile;
}

float Volume::WeightAt(Vec3 point) const {
    if (isGlobal) return Clamp01(weight);
    const Transform& transform = GetTransform();
    const Vec3 local = transform.PointToLocal(point);
    const Vec3 extents = glm::abs(size) / 2.0f;
    // The clamp finds the nearest point of the box, and the gap is measured in world space. For
    // size 2 and no scaling, a point 3 along x lies 2 outside; a blend distance of 4 and a weight
    // of 0.8 then give 0.8 * 0.5 = 0.4.
    const float outside = glm::length(transform.VectorToWorld(local - glm::clamp(local, -extents, extents)));
    if (outside == 0) return Clamp01(weight);
    return blendDistance > 0 ? Clamp01(weight) * Clamp01(1 - outside / blendDistance) : 0;
}

void Volume::OnEnable() {
    EnabledList<Volume>().emplace_back(this);
}

void Volume::OnDisable() {
    std::erase(EnabledList<Volume>(), Ref(this));
}

void Volume::OnDestroy() {
    DestroyIfAlive(ownProfile);
}

VolumeOverride& VolumeStack::Get(const Type& type) {
    return *Immortal<Stack>().blended.FindOrAdd(type);
}

void VolumeStack::BlendFor(const Camera& camera) {
    auto& [blended, byPriority] = Immortal<Stack>();
    for (const Ref<VolumeOverride>& result : blended.Overrides()) {
        // The results outlive the camera, so without this the values blended for the previous one
        // would carry over.
        if (result) result->Reset();
    }

    byPriority.clear();
    for (const Ref<Volume>& volume : EnabledList<Volume>()) {
        if (!volume->ProfileInUse() || !Layers::InMask(volume->Owner().Layer(), camera.volumeMask)) continue;
        const auto isHigher = [&](const Volume* other) { return other->priority > volume->priority; };
        // Goes in before the first higher priority and thus behind equal ones: 5, 0, 5 becomes 0,
        // 5, 5, and of equals the one later in the list wins.
        byPriority.insert(std::ranges::find_if(byPriority, isHigher), volume.Get());
    }

    for (const Volume* volume : byPriority) {
        const float weight = volume->WeightAt(camera.GetTransform().Position());
        if (weight <= 0) continue;
        for (const Ref<VolumeOverride>& source : volume->ProfileInUse()->Overrides()) {
            // Each blend starts from what the lower volumes left: from 0, half towards 10 gives 5,
            // then half towards 20 gives 12.5.
            if (source && source->active) Get(source->GetType()).BlendTowards(*source, weight);
        }
    }
}

}  // namespace engine
