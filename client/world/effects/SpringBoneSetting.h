#pragma once

#include "engine/animation/SpringBone.h"

namespace lumora {

/// Switches the spring bones of a model.
class SpringBoneSetting : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SpringBoneSetting>& type);

    /// Stops and resumes all spring bones but those that `ShowBone` has switched on.
    static inline bool& canUpdate = engine::SpringBone::canUpdate;

    std::vector<engine::Ref<engine::SpringBone>> bones;

    void ShowBone(bool on);
    /// Scripts call it after dressing a model. Spring bones collide with nothing, so nothing needs
    /// refreshing.
    void UpdateBoneColliders(engine::Ref<engine::SceneObject> /*base*/) {}
};

}  // namespace lumora
