/*
 * Draws one cloud as many instances of a mesh. Enabling settles the layer and the receiving of
 * shadows, then builds a matrix for each slice and a list of steps to match. Each late update only
 * submits them. A changed sample count, step or transform therefore shows at the next enabling,
 * while mesh, material, layer and shadow settings are read at every draw.
 */
#include "client/render/environment/sky/CloudsVolume.h"

#include "client/render/environment/DrawInstances.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

namespace lumora {

using namespace engine;

namespace {

/// Where clouds on a UI model are drawn.
constexpr std::string_view UiModelLayer = "UIModel";

}  // namespace

void CloudsVolume::Describe(TypeBuilder<CloudsVolume>& type) {
    type.Field("volumeSamples", &CloudsVolume::volumeSamples, Stored | Scripted)
        .Field("cloudStep", &CloudsVolume::cloudStep, Stored | Scripted)
        .Field("quadMesh", &CloudsVolume::quadMesh, Stored | Scripted)
        .Field("cloudsMaterial", &CloudsVolume::cloudsMaterial, Stored | Scripted)
        .Field("shadowCastingModel", &CloudsVolume::shadowCastingModel, Stored | Scripted)
        .Field("receiveShadow", &CloudsVolume::receiveShadow, Stored | Scripted)
        .Field("defaultLayer", &CloudsVolume::defaultLayer, Stored | Scripted)
        .Method("ChangeShadowCastingModel", &CloudsVolume::ChangeShadowCastingModel)
        .Method("ChangeReceiveShadow", &CloudsVolume::ChangeReceiveShadow)
        .Method("ChangeLayer", &CloudsVolume::ChangeLayer);
}

void CloudsVolume::ChangeLayer(int layer) {
    Layers::RequireValid(layer);
    defaultLayer = layer;
}

void CloudsVolume::OnEnable() {
    // The name is lowered first, so "UI_" and "ui_" both match. A match overwrites the stored
    // settings.
    if (ToLower(Owner().Name()).starts_with("ui_")) {
        receiveShadow = true;
        defaultLayer = Layers::NumberOf(UiModelLayer);
        if (defaultLayer < 0) {
            Log::Error("The game has no layer \"{}\", so the clouds of {} draw on the layer of their object",
                       UiModelLayer, Owner().Name());
            defaultLayer = Owner().Layer();
        }
    }
    const Transform& place = GetTransform();
    // All matrices are equal, and the slices differ only by their step. A negative count gives no
    // slices, and one above the maximum is cut to it.
    matrices.assign(Clamp(volumeSamples, 0, MaxSamples),
                    Compose(place.Position(), place.Rotation(), place.LocalScale()));
    // One value for each matrix: a `cloudStep` of 0.1 gives 0, 0.1, 0.2 and so on.
    std::vector<float> steps;
    while (steps.size() < matrices.size()) steps.push_back(cloudStep * static_cast<float>(steps.size()));
    block.SetFloats("_Cloud_Step", steps);
}

void CloudsVolume::OnLateUpdate() {
    // The field is public and stored, so it can get a value that has not passed through
    // `ChangeLayer`.
    Layers::RequireValid(defaultLayer);
    DrawInstances(
        {.mesh = quadMesh, .material = cloudsMaterial, .properties = &block}, matrices,
        {.layer = defaultLayer, .shadowCasting = shadowCastingModel, .receivesShadows = receiveShadow});
}

}  // namespace lumora
