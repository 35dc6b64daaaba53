#pragma once

#include <vector>

#include "engine/base/Curve.h"
#include "engine/scene/SceneObject.h"

namespace lumora {

/// Sets off flashes of lightning at random times and places in a box around its object, from a pool that it
/// makes at its start.
class ThunderManager : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ThunderManager>& type);

    static constexpr int MaxPoolSize = 1000;

    engine::Ref<engine::SceneObject> LightningPrefab;  ///< Inactive, with a `ThunderLightning`.
    int poolSize = 10;
    float scale = 10;
    float positionSphereWidth = 25;   ///< Half the box along x,
    float positionSphereDepth = 10;   ///< along y,
    float positionSphereHeight = 25;  ///< and along z.
    float probability = 1;            ///< Where the two curves are read.
    engine::Curve minDelayCurve = engine::Curve::Linear(0, 3, 1, 0.05f);
    engine::Curve maxDelayCurve = engine::Curve::Linear(0, 10, 1, 0.4f);

    std::vector<engine::Ref<engine::SceneObject>> poolLightningUnused;
    std::vector<engine::Ref<engine::SceneObject>> poolLightningUsed;

    void BackToPool(engine::Ref<engine::SceneObject> flash);

protected:
    void OnStart() override;

private:
    void OnUpdate() override;
    engine::Vec3 RandomPlace() const;

    double timeSinceLastLightning = 0;  ///< The game time at the last flash.
    float nextLightningIn = 0;
};

}  // namespace lumora
