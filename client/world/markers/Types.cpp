/*
 * Registers the level marker components, the detail level types and the enumerations that go with
 * them. RegisterMarkerTypes is the entry point: it brings in the engine's navigation and UI types
 * first, then the client's in three blocks. The two area enumerations share one template for the
 * names they have in common.
 */
#include "client/world/markers/Types.h"

#include "client/world/markers/NavigationAreas.h"
#include "client/world/markers/SceneDynamicObject.h"
#include "client/world/markers/VY_SceneObjectSettings.h"
#include "engine/navigation/Types.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Types.h"

using namespace engine;

namespace lumora {
namespace {

/// `more` are the values that only this enumeration has.
template <class Kind, class... More>
void RegisterAreaKinds(std::string_view name, More... more) {
    // The names are looked up in `Kind`, so an enumeration that lacks one of them does not
    // compile. The shared names also have equal numbers in both enumerations, such as WalkStreet 3
    // and HuodongH 13. With no `more` the pack expands to nothing.
    RegisterEnum<Kind>(name, {{"Walkable", Kind::Walkable},
                              {"NotWalkable", Kind::NotWalkable},
                              {"WalkStreet", Kind::WalkStreet},
                              {"Peace", Kind::Peace},
                              {"HuodongA", Kind::HuodongA},
                              {"HuodongB", Kind::HuodongB},
                              {"DoorArea", Kind::DoorArea},
                              {"HuodongC", Kind::HuodongC},
                              {"HuodongD", Kind::HuodongD},
                              {"HuodongE", Kind::HuodongE},
                              {"HuodongF", Kind::HuodongF},
                              {"HuodongG", Kind::HuodongG},
                              {"HuodongH", Kind::HuodongH},
                              more...});
}

void RegisterDynamicKinds() {
    using enum CustomDynamicType;
    // The using declaration above lets the bare enumerators stand here and ends with this
    // function, so words as common as None and Exit do not spread through the file.
    RegisterEnum<CustomDynamicType>("CustomDynamicType", {{"None", None},
                                                          {"Monster", Monster},
                                                          {"Npc", Npc},
                                                          {"PlayerBornPoint", PlayerBornPoint},
                                                          {"DynamicItem", DynamicItem},
                                                          {"Folder", Folder},
                                                          {"Exit", Exit},
                                                          {"Brick", Brick},
                                                          {"MonsterGuild", MonsterGuild},
                                                          {"JumpPointList", JumpPointList}});
}

}  // namespace

void RegisterMarkerTypes() {
    // Both libraries go first, so their types are registered before the markers are described.
    RegisterNavigationTypes();
    RegisterUiTypes();

    RegisterDynamicKinds();
    RegisterHiddenType<ScenePatrolPoint>("ScenePatrolPoint");
    RegisterType<SceneDynamicObject>("SceneDynamicObject");
    RegisterType<SceneCheckPoint>("SceneCheckPoint");
    RegisterType<SceneJumpPoint>("SceneJumpPoint");
    RegisterType<VY_ScenePartMarker>("VY_ScenePartMarker");
    RegisterType<VY_ScenePlantMarker>("VY_ScenePlantMarker");
    RegisterType<VY_SceneBillboardMarker>("VY_SceneBillboardMarker");

    RegisterAreaKinds<NETerrainType>("NETerrainType");
    // The pair is spelled out because a parameter pack cannot be deduced from a braced list. Jump
    // ends up last in the table although its number is 2; the order of the entries is not the
    // order of the values.
    RegisterAreaKinds<NETerrainTypeWithJump>("NETerrainTypeWithJump",
                                             std::pair("Jump", NETerrainTypeWithJump::Jump));
    RegisterType<NEObject>("NEObject");
    RegisterType<NEManager>("NEManager");

    RegisterType<VY_SceneLodObject>("VY_SceneLodObject");
    RegisterHiddenType<VY_SceneObjectSettings>("VY_SceneObjectSettings");
}

}  // namespace lumora
