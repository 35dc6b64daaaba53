#pragma once

#include <vector>

#include "engine/pipeline/Camera.h"
#include "engine/pipeline/Light.h"
#include "engine/scene/SceneObject.h"

namespace lumora {

/// What a tool needs to bake the terrain's colours into a map, and to hand that map to the grass materials.
/// The game itself calls none of it.
class TerrainMapGenerator : public engine::Component {
public:
    enum class LightAttenuationOp { AttenuationAdd, AttenuationMax };
    using Objects = std::vector<engine::Ref<engine::SceneObject>>;

    static void Describe(engine::TypeBuilder<TerrainMapGenerator>& type);

    /// How far the terrain is lifted out of the scene for the bake, and the room that the bake's camera
    /// leaves.
    static constexpr float HEIGHTOFFSET = 1000;
    static constexpr float CLIP_PADDING = 500;

    Objects terrainObjects;
    Objects grassObjects;
    engine::Ref<engine::Camera> renderCam;
    engine::Ref<engine::Texture> pigmentMap;
    engine::Vec3 targetSize;
    engine::Vec3 targetCenterPosition;

    // Only the tool reads these.
    int pigmentmapSize = 512;
    float m_AttenuationMultiple = 32;
    LightAttenuationOp m_LightAttenuationOp = LightAttenuationOp::AttenuationAdd;
    engine::LayerMask ignoreLayer = 0;
    Objects ignoreObjects;
    std::vector<engine::Ref<engine::Light>> lights;
    engine::Color ambientColor;
    bool fog = false;

    /// Gives the grass materials the map and the square that `renderCam` sees.
    void SetPigmentMap();
    /// Measures the box to bake, lifts the terrain at its finest detail, and hides the grass.
    void GetMeshInfo(const Objects& terrain, const Objects& grass);
    void GetChildTerrainObjects(const engine::SceneObject& parent);

protected:
    void OnEnable() override;
};

}  // namespace lumora
