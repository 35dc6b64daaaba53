/*
 * Sets the trail times to 0 when the effect is hidden and gives them back from timeList in the
 * second update after that.
 */
#include "client/world/effects/EffectTRHandler.h"

#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

namespace {

constexpr int FramesUntilRevert = 2;

}  // namespace

void EffectTRHandler::Describe(TypeBuilder<EffectTRHandler>& type) {
    type.Field("trailList", &EffectTRHandler::trailList, Stored)
        .Field("timeList", &EffectTRHandler::timeList, Stored)
        .Method("resetTrailTime", &EffectTRHandler::resetTrailTime);
}

bool EffectTRHandler::resetTrailTime(bool isStop) {
    for (size_t index = 0; index < std::min(trailList.size(), timeList.size()); ++index) {
        if (trailList[index]) trailList[index]->time = isStop ? 0 : timeList[index];
    }
    return true;
}

void EffectTRHandler::OnDisable() {
    resetTrailTime(true);
    nextRevert = FramesUntilRevert;
}

void EffectTRHandler::OnUpdate() {
    // Counts from 2 to 0 and restores the times on reaching 0; the first test then keeps it idle
    // until the next disable.
    if (nextRevert > 0 && --nextRevert == 0) resetTrailTime(false);
}

}  // namespace lumora
