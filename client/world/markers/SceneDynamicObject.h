#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace lumora {

enum class CustomDynamicType {
    None,
    Monster,
    Npc,
    PlayerBornPoint,
    DynamicItem,
    Folder,
    Exit,
    Brick,
    MonsterGuild,
    JumpPointList,
};

struct ScenePatrolPoint {
    static void Describe(engine::TypeBuilder<ScenePatrolPoint>& type);

    engine::Vec3 point;
    int idleTime = 0;
    int section = 1;
};

/// Marks where the game puts a monster, an item or the like. What its values mean is up to the scripts. It
/// shows `configID` on the 3D text of its first child, and destroys its object when it has no terrain.
class SceneDynamicObject : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SceneDynamicObject>& type);

    CustomDynamicType customType = CustomDynamicType::None;
    std::string configID;
    engine::Ref<engine::SceneObject> terrain;
    int checkPoint = 1;
    int groupId = 0;
    int navMeshType = 0;
    int count = 0;
    std::vector<ScenePatrolPoint> patrolList;
    std::vector<engine::Vec3> patrolCorners;
    float bornDelay = 0;  ///< Seconds.
    std::string startEffectName = "tiaodian_01";
    std::string bezierCurveOffsetYStr = "28";
    std::string cameraArgs = "XRotate,35,YRotate,10,distance,16";

    /// Scenes and scripts spell it so.
    bool visable() const { return isVisible && IsAlive(); }
    /// A new value enables or disables the renderers on the object and below it.
    void SetVisable(bool show);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void ShowRenderers();

    bool isVisible = true;
};

}  // namespace lumora
