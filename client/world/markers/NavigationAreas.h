#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace lumora {

/// The numbers are those of navigation areas. 2 is left to the jump links.
enum class NETerrainType {
    Walkable = 0,
    NotWalkable = 1,
    WalkStreet = 3,
    Peace,
    HuodongA,
    HuodongB,
    DoorArea,
    HuodongC,
    HuodongD,
    HuodongE,
    HuodongF,
    HuodongG,
    HuodongH,
};

enum class NETerrainTypeWithJump {
    Walkable,
    NotWalkable,
    Jump,
    WalkStreet,
    Peace,
    HuodongA,
    HuodongB,
    DoorArea,
    HuodongC,
    HuodongD,
    HuodongE,
    HuodongF,
    HuodongG,
    HuodongH,
};

/// Marks one area of a level for the tools that export its navigation data.
class NEObject : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<NEObject>& type);

    /// The number of the layer "NETerrain"; -1 when the game has none.
    static int NETerrain_Layer();

    std::string NETerrain;  ///< The area's name.
    NETerrainType type = NETerrainType::Walkable;
    bool isHide = false;
};

/// The parent of a level's area markers. It destroys them, and its own object, once `target` is gone.
class NEManager : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<NEManager>& type);

    engine::Ref<engine::SceneObject> target;

protected:
    void OnUpdate() override;
};

}  // namespace lumora
