#pragma once

#include "client/world/effects/EffectBehaviourBase.h"
#include "engine/base/Math.h"

namespace lumora {

/// Places copies of effect templates at random points of a box, spread over a span of time and at most one a
/// frame. Later shows reuse the copies; their number and pace are fixed at the first.
class EffectTemplateGenerator : public EffectBehaviourBase {
public:
    static void Describe(engine::TypeBuilder<EffectTemplateGenerator>& type);

    static constexpr int MostCopies = 10'000;

    std::vector<engine::Ref<engine::SceneObject>> createThis;
    int thisManyTimes = 3;
    float overThisTime = 1;
    float delayTime = 0;
    float xWidth = 0;  ///< The box lies around the generator, along the world's axes.
    float yWidth = 0;
    float zWidth = 0;
    float xRotMax = 0;  ///< How many degrees a copy may be turned either way, as are the next two.
    float yRotMax = 180;
    float zRotMax = 0;
    bool allUseSameRotation = false;  ///< One turn for all copies of a show.

    /// Shows the slot's copy at the position. An empty slot first gets one of the template that was drawn
    /// last, and stays empty when that is missing. Throws for a slot that does not exist.
    engine::Ref<engine::SceneObject> getGameObj(int slot, engine::Vec3 position);
    void UpdateAnimation(float elapsed);

protected:
    void OnEnable() override;

private:
    void OnUpdate() override;
    int SlotCount() const { return static_cast<int>(objList.size()); }
    bool HasCopiesToMake() const;
    engine::Ref<engine::SceneObject> MakeCopy();
    void HideCopies();

    std::vector<engine::Ref<engine::SceneObject>> objList;  ///< Empty before the first show.
    float trigger = 0;                                      ///< Seconds between copies.
    float resetTime = 0;                                    ///< Seconds of the delay left.
    float timeCounter = 0;
    int effectCounter = 0;
    int rndNr = 0;
    engine::Vec3 turn;
    bool allRotationDecided = false;
};

}  // namespace lumora
