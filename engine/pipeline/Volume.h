#pragma once

#include <vector>

#include "engine/pipeline/VolumeOverride.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;

/// A set of overrides, at most one of each class, which it owns.
class VolumeProfile : public Asset {
public:
    static void Describe(TypeBuilder<VolumeProfile>& type);

    const std::vector<Ref<VolumeOverride>>& Overrides() const { return overrides; }

    Ref<VolumeOverride> Find(const Type& type) const;
    /// A new override has no parameter overridden. Throws for a class that is not a registered override.
    Ref<VolumeOverride> FindOrAdd(const Type& type);

    template <class T>
    Ref<T> Find() const {
        return Find(TypeOf<T>()).template As<T>();
    }
    template <class T>
    Ref<T> FindOrAdd() {
        return FindOrAdd(TypeOf<T>()).template As<T>();
    }

    Ref<VolumeProfile> Copy() const;

protected:
    void OnDestroy() override;

private:
    std::vector<Ref<VolumeOverride>> overrides;
};

/// Applies a profile to the cameras with post-processing: everywhere, or in and around a box.
class Volume : public Component {
public:
    static void Describe(TypeBuilder<Volume>& type);

    Ref<VolumeProfile> sharedProfile;
    float priority = 0;  ///< Higher ones are blended in later, and so win.
    float weight = 1;
    bool isGlobal = true;
    Vec3 size{1, 1, 1};       ///< Of the box around the object, in the object's space.
    float blendDistance = 0;  ///< How far outside the box the weight falls to 0.

    /// A profile that only this volume uses: a copy of the shared one, made on first need, which counts in
    /// its place from then on. It is destroyed with the volume.
    Ref<VolumeProfile> OwnProfile();
    /// The own profile once there is one, else the shared one.
    Ref<VolumeProfile> ProfileInUse() const { return ownProfile ? ownProfile : sharedProfile; }
    /// From 0 to 1.
    float WeightAt(Vec3 point) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Ref<VolumeProfile> ownProfile;
};

/// The blend of all volumes for the camera that is being drawn.
class VolumeStack {
public:
    /// The blended override of a registered class. It is the same object for every camera and frame.
    static VolumeOverride& Get(const Type& type);

    template <class T>
    static T& Get() {
        return static_cast<T&>(Get(TypeOf<T>()));
    }

    static void BlendFor(const Camera& camera);
};

}  // namespace engine
