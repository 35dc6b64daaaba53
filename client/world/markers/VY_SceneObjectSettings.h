/*
 * Declares a component that only holds values: the settings of the terrain tool, grouped by
 * subject, with the defaults that a new object starts from.
 */
#pragma once

#include <array>

#include "client/world/markers/SceneMarkers.h"
#include "client/world/markers/VY_SceneLodObject.h"
#include "engine/scene/Layers.h"

namespace lumora {

/// What the terrain tool stores about a scene's objects. Nothing in the client reads it. Intervals are
/// seconds.
class VY_SceneObjectSettings : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<VY_SceneObjectSettings>& type);

    int Mode = 1;
    int Master = 0;
    std::string ConvertType;
    engine::Ref<engine::Transform> PlayerCamera;
    engine::Vec3 OldPlayerPos;

    bool EnabledLODSystem = true;
    bool LODbasedOnScript = true;
    bool LODPreview = false;
    // This limit, the two starts and the interval have the same defaults as in VY_SceneLodObject,
    // 60, 20, 40 and 0.5. They are written out in both classes, so a change to one does not reach
    // the other.
    float MaxViewDistance = 60;
    float LOD2Start = 20;
    float LOD3Start = 40;
    float Interval = 0.5f;
    std::vector<engine::Vec3> ObjPosition;
    std::vector<engine::Ref<VY_SceneLodObject>> ObjLodScript;
    std::vector<int> ObjLodStatus;

    bool enabledBillboard = true;
    bool BilBbasedOnScript = true;
    bool BillboardPreview = false;
    // This is ten times as often as the detail level interval: 20 times a second against twice.
    float BillInterval = 0.05f;
    float BillMaxViewDistance = 30;
    int Axis = 0;
    std::vector<engine::Vec3> BillboardPosition;
    std::vector<int> BillStatus;
    std::vector<engine::Ref<VY_SceneBillboardMarker>> BillScript;

    bool enabledLayerCul = true;
    bool LayerCullPreview = false;
    float CloseView = 30;
    float NormalView = 60;
    float FarView = 200;
    float BackGroundView = 1000;
    // One entry for each layer; the braces set them all to zero.
    std::array<float, engine::Layers::Count> distances{};

    engine::Color TranslucencyColor{0.73f, 0.85f, 0.4f, 1};
    bool ActiveWind = false;
    engine::Vec4 Wind{0.85f, 0.075f, 0.4f, 0.5f};
    float WindFrequency = 0.75f;
    float GrassWindFrequency = 1.5f;

    engine::Ref<engine::Material> terrainMaterial;
    engine::Ref<engine::Mesh> terrainMesh;
    engine::Ref<engine::Texture> terrainMask;
    engine::Ref<engine::Texture> terrainMask2;
};

}  // namespace lumora
