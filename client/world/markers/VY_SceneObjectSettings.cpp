/*
 * Describes the stored settings of the terrain tool to the registry, one chain of calls for each
 * group of members. It only binds names to members and computes nothing.
 */
#include "client/world/markers/VY_SceneObjectSettings.h"

#include "engine/reflect/TypeBuilder.h"

using namespace engine;

namespace lumora {

void VY_SceneObjectSettings::Describe(TypeBuilder<VY_SceneObjectSettings>& type) {
    using Self = VY_SceneObjectSettings;
    // The flag here is Stored alone, while the other marker components in this folder add Scripted
    // to their fields. The quoted names repeat the members letter by letter, odd spellings such as
    // BilBbasedOnScript included. A member added to the class is not registered until it is listed
    // here.
    type.Field("Mode", &Self::Mode, Stored)
        .Field("Master", &Self::Master, Stored)
        .Field("ConvertType", &Self::ConvertType, Stored)
        .Field("PlayerCamera", &Self::PlayerCamera, Stored)
        .Field("OldPlayerPos", &Self::OldPlayerPos, Stored);
    // The limits and the interval share their names with fields of VY_SceneLodObject, but they are
    // separate values: setting one here does not change an object's own.
    type.Field("EnabledLODSystem", &Self::EnabledLODSystem, Stored)
        .Field("LODbasedOnScript", &Self::LODbasedOnScript, Stored)
        .Field("LODPreview", &Self::LODPreview, Stored)
        .Field("MaxViewDistance", &Self::MaxViewDistance, Stored)
        .Field("LOD2Start", &Self::LOD2Start, Stored)
        .Field("LOD3Start", &Self::LOD3Start, Stored)
        .Field("Interval", &Self::Interval, Stored)
        .Field("ObjPosition", &Self::ObjPosition, Stored)
        .Field("ObjLodScript", &Self::ObjLodScript, Stored)
        .Field("ObjLodStatus", &Self::ObjLodStatus, Stored);
    // BillboardPosition, BillStatus and BillScript are bound as three independent lists, and
    // nothing here makes their lengths agree.
    type.Field("enabledBillboard", &Self::enabledBillboard, Stored)
        .Field("BilBbasedOnScript", &Self::BilBbasedOnScript, Stored)
        .Field("BillboardPreview", &Self::BillboardPreview, Stored)
        .Field("BillInterval", &Self::BillInterval, Stored)
        .Field("BillMaxViewDistance", &Self::BillMaxViewDistance, Stored)
        .Field("Axis", &Self::Axis, Stored)
        .Field("BillboardPosition", &Self::BillboardPosition, Stored)
        .Field("BillStatus", &Self::BillStatus, Stored)
        .Field("BillScript", &Self::BillScript, Stored);
    // `distances` is an array of fixed size, not a list like those above, so its length follows
    // the engine's layer count.
    type.Field("enabledLayerCul", &Self::enabledLayerCul, Stored)
        .Field("LayerCullPreview", &Self::LayerCullPreview, Stored)
        .Field("CloseView", &Self::CloseView, Stored)
        .Field("NormalView", &Self::NormalView, Stored)
        .Field("FarView", &Self::FarView, Stored)
        .Field("BackGroundView", &Self::BackGroundView, Stored)
        .Field("distances", &Self::distances, Stored);
    type.Field("TranslucencyColor", &Self::TranslucencyColor, Stored)
        .Field("ActiveWind", &Self::ActiveWind, Stored)
        .Field("Wind", &Self::Wind, Stored)
        .Field("WindFrequency", &Self::WindFrequency, Stored)
        .Field("GrassWindFrequency", &Self::GrassWindFrequency, Stored);
    type.Field("terrainMaterial", &Self::terrainMaterial, Stored)
        .Field("terrainMesh", &Self::terrainMesh, Stored)
        .Field("terrainMask", &Self::terrainMask, Stored)
        .Field("terrainMask2", &Self::terrainMask2, Stored);
}

}  // namespace lumora
