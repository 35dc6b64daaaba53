#pragma once

#include <vector>

#include "engine/pipeline/Drawable.h"
#include "engine/scene/Component.h"

namespace lumora {

/// A cloud drawn as a stack of slices in one instanced draw. The shader lifts each slice by its
/// "_Cloud_Step". The stack stays where the object was when it was enabled.
class CloudsVolume : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CloudsVolume>& type);

    static constexpr int MaxSamples = 1023;

    int volumeSamples = 10;
    float cloudStep = 0.1f;
    engine::Ref<engine::Mesh> quadMesh;
    engine::Ref<engine::Material> cloudsMaterial;
    engine::ShadowCasting shadowCastingModel = engine::ShadowCasting::Off;
    /// These two are set for a model shown in the UI when the object's name begins with "UI_".
    bool receiveShadow = false;
    int defaultLayer = 0;

    void ChangeShadowCastingModel(engine::ShadowCasting mode) { shadowCastingModel = mode; }
    void ChangeReceiveShadow(bool receive) { receiveShadow = receive; }
    /// Throws for a number that is no layer, and keeps drawing where it drew.
    void ChangeLayer(int layer);

protected:
    void OnEnable() override;

private:
    void OnLateUpdate() override;

    std::vector<engine::Mat4> matrices;
    engine::PropertyBlock block;
};

}  // namespace lumora
