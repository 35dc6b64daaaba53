#pragma once

#include <string>
#include <vector>

#include "engine/pipeline/Camera.h"
#include "engine/pipeline/Light.h"
#include "engine/scene/SceneObject.h"

namespace lumora {

/// The settings with which a tool bakes a terrain's colours into a map. They stay in the scene, and the
/// running game does nothing with them.
class PigmentMapGenerator : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<PigmentMapGenerator>& type);

    std::vector<engine::Ref<engine::SceneObject>> terrainObjects;
    int pigmentmapSize = 512;
    engine::Vec3 targetSize;
    engine::Vec3 targetCenterPosition;
    engine::Vec4 terrainScaleOffset;
    engine::Ref<engine::Camera> renderCam;
    engine::Ref<engine::Texture> pigmentMap;
    engine::Ref<engine::Texture> depthMap;
    std::string savePath;
    std::vector<engine::Ref<engine::Light>> lights;
    engine::Color ambientColor;
    bool fog = false;
};

}  // namespace lumora
