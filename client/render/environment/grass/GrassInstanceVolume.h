#pragma once

#include <optional>
#include <vector>

#include "engine/pipeline/Drawable.h"
#include "engine/pipeline/Frustum.h"
#include "engine/scene/Component.h"

namespace lumora {

/// A patch of baked grass instances, drawn in one call while `SceneVolumeLOD` grades it as near and in view.
class GrassInstanceVolume : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<GrassInstanceVolume>& type);

    /// The first level that is not drawn.
    static constexpr int HiddenLevel = 2;

    engine::Ref<engine::Mesh> grassMesh;
    engine::Ref<engine::Material> grassMaterial;
    std::vector<engine::Mat4> matrices;  ///< In the world, like `bounds`.
    engine::Bounds bounds;
    float size = 0;
    engine::ShadowCasting mode = engine::ShadowCasting::Off;
    engine::PropertyBlock block;
    std::vector<float> screenRelativeTransitionHeight{1.0f, 0.7f, 0.4f};
    int maxLod = HiddenLevel;

    std::vector<engine::Mat4> m_instanceMatrices;  ///< Those that are drawn.
    bool drawInstanced = false;
    int lastLod = HiddenLevel;

    /// The share of the instances that is drawn, picked evenly. Beyond 0 to 1 it counts as the nearer end.
    float InstanceLevel() const { return instanceLevel; }
    void SetInstanceLevel(float level);

    /// Applies a level. With `planes`, a patch outside them is hidden whatever its level.
    void SetLODS(int level, const std::optional<engine::Frustum>& planes = {});

protected:
    void OnCreate() override { m_instanceMatrices = matrices; }
    void OnStart() override;

private:
    void OnLateUpdate() override;

    float instanceLevel = 1;
};

}  // namespace lumora
