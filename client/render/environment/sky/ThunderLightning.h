#pragma once

#include <vector>

#include "engine/base/Curve.h"
#include "engine/pipeline/MeshRenderer.h"

namespace lumora {

class ThunderManager;

/// One flash: a bolt and a lit cloud that play when the object is enabled, after which it goes back to its
/// pool. Without a main camera it does nothing.
class ThunderLightning : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ThunderLightning>& type);

    engine::Ref<engine::MeshRenderer> lightningBolts;
    engine::Ref<engine::MeshRenderer> lightningCloud;
    std::vector<engine::Ref<engine::Mesh>> boltMeshs;  ///< Each flash picks one. Scene files spell it so.
    float minDuration = 0.4f;
    float maxDuration = 0.8f;
    /// Read at the game time, so they flicker only if they loop.
    engine::Curve flickerBoltsCurve = ThreeFlickers();
    engine::Curve flickerCloudsCurve = ThreeFlickers();
    engine::Ref<ThunderManager> pool;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    static engine::Curve ThreeFlickers();
    engine::Routine Flash();
    void SetOnBoth(engine::ShaderName name, float value);
    void ShowParts(bool show);

    engine::Ref<engine::Material> lightningCloudMaterial;
    engine::Ref<engine::Material> lightningBoltMaterial;
};

}  // namespace lumora
