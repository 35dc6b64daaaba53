/*
 * Prepares a scene for baking terrain colours seen from above, and passes the finished map to the
 * grass materials. GetMeshInfo comes before the bake: it measures the grass and terrain, then
 * moves the terrain away and hides the grass. SetPigmentMap comes after it, once renderCam and
 * pigmentMap are set. Both gather renderers through the same helper, but measuring skips the
 * inactive ones while the material update includes them.
 */
#include "client/render/environment/grass/TerrainMapGenerator.h"

#include "engine/pipeline/DetailGroup.h"
#include "engine/pipeline/MeshRenderer.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

namespace {

constexpr float TargetMargin = 2;

std::vector<Ref<MeshRenderer>> RenderersBelow(const TerrainMapGenerator::Objects& objects) {
    std::vector<Ref<MeshRenderer>> renderers;
    for (const Ref<SceneObject>& object : objects) {
        if (!object) continue;
        // Inactive renderers are included so that SetPigmentMap still reaches grass that
        // GetMeshInfo has deactivated.
        std::ranges::copy(object->GetComponentsInChildren<MeshRenderer>(Inactive::Included),
                          std::back_inserter(renderers));
    }
    return renderers;
}

Bounds ShownBounds(const TerrainMapGenerator::Objects& objects) {
    std::optional<Bounds> bounds;
    for (const Ref<MeshRenderer>& renderer : RenderersBelow(objects)) {
        if (!renderer->IsActiveAndEnabled()) continue;
        // Starting from the first shown renderer keeps a default box out of the union, which would
        // otherwise stretch the result towards it. The default is returned only when nothing is
        // shown.
        if (!bounds) bounds = renderer->WorldBounds();
        bounds->Include(renderer->WorldBounds());
    }
    return bounds.value_or(Bounds());
}

}  // namespace

void TerrainMapGenerator::Describe(TypeBuilder<TerrainMapGenerator>& type) {
    using Self = TerrainMapGenerator;
    type.Field("terrainObjects", &Self::terrainObjects, Stored | Scripted)
        .Field("grassObjects", &Self::grassObjects, Stored | Scripted)
        .Field("renderCam", &Self::renderCam, Stored | Scripted)
        .Field("pigmentMap", &Self::pigmentMap, Stored | Scripted)
        .Field("targetSize", &Self::targetSize, Stored | Scripted)
        .Field("targetCenterPosition", &Self::targetCenterPosition, Stored | Scripted)
        .Field("pigmentmapSize", &Self::pigmentmapSize, Stored)
        .Field("m_AttenuationMultiple", &Self::m_AttenuationMultiple, Stored)
        .Field("m_LightAttenuationOp", &Self::m_LightAttenuationOp, Stored)
        .Field("ignoreLayer", &Self::ignoreLayer, Stored)
        .Field("ignoreObjects", &Self::ignoreObjects, Stored)
        .Field("lights", &Self::lights, Stored)
        .Field("ambientColor", &Self::ambientColor, Stored)
        .Field("fog", &Self::fog, Stored)
        .Constant("HEIGHTOFFSET", HEIGHTOFFSET)
        .Constant("CLIP_PADDING", CLIP_PADDING)
        .Method("SetPigmentMap", &Self::SetPigmentMap)
        .Method("GetMeshInfo", &Self::GetMeshInfo)
        .Method("GetChildTerrainObjects", &Self::GetChildTerrainObjects);
}

void TerrainMapGenerator::OnEnable() {
    // On an object with its own renderer, enabling replaces the stored list with that object
    // alone; otherwise the list is left as it is.
    if (Owner().GetComponent<MeshRenderer>()) terrainObjects = {Owner()};
}

void TerrainMapGenerator::SetPigmentMap() {
    if (!renderCam || !pigmentMap) return;
    const Vec3 center = renderCam->GetTransform().Position();
    const float size = renderCam->orthographicSize;
    for (const Ref<MeshRenderer>& renderer : RenderersBelow(grassObjects)) {
        const Ref<Material> material = renderer->SharedMaterial();
        if (!material) continue;
        material->SetTexture("_TerrainMap", pigmentMap);
        // Packs the lowest x and z corner and the side length. The orthographic size is half the
        // height of the view, so a camera at x 100, z 50 with size 30 gives 70, 20, 60.
        material->SetVector("_TerrainUV", {center.x - size, center.z - size, 2 * size, 0});
    }
}

void TerrainMapGenerator::GetMeshInfo(const Objects& terrain, const Objects& grass) {
    // Must be measured before the grass is deactivated below, since ShownBounds ignores inactive
    // renderers.
    const Bounds grassBounds = ShownBounds(grass);
    const Vec3 grassSize = grassBounds.Size();
    // The height comes from the terrain and the ground extent from the grass. Grass of 40 by 60
    // over terrain 15 high gives 62, 15, 60.
    targetSize = {std::max(grassSize.x, grassSize.z) + TargetMargin, ShownBounds(terrain).Size().y,
                  grassSize.z};
    const Vec3 lift = Axis::Up * HEIGHTOFFSET;
    // The centre rises by the same amount as the terrain, so the box still surrounds it after the
    // move: a grass centre at height 5 becomes 1005.
    targetCenterPosition = grassBounds.center + lift;

    for (const Ref<SceneObject>& object : terrain) {
        if (!object) continue;
        // The lift is added to the current position and nothing here takes it back, so a second
        // call would raise the terrain by another 1000.
        object->GetTransform().SetPosition(object->GetTransform().Position() + lift);
        for (const Ref<DetailGroup>& group : object->GetComponentsInChildren<DetailGroup>())
            group->SetEnabled(false);
    }
    for (const Ref<SceneObject>& object : grass) {
        if (object) object->SetActive(false);
    }
}

void TerrainMapGenerator::GetChildTerrainObjects(const SceneObject& parent) {
    // Takes the direct children only and discards the previous list, so a parent without children
    // leaves it empty.
    terrainObjects.assign(parent.Children().begin(), parent.Children().end());
}

}  // namespace lumora
