/*
 * Advances a preview time by the frame's length while playing and starts again from 0 past
 * `maxTime`.
 */
#include "client/world/effects/ParticlePreView.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Time.h"

namespace lumora {

using namespace engine;

void ParticlePreView::Describe(TypeBuilder<ParticlePreView>& type) {
    type.Field("maxTime", &ParticlePreView::maxTime, Stored)
        .Field("time", &ParticlePreView::time, Stored)
        .Field("rotation", &ParticlePreView::rotation, Stored)
        .Field("isPlay", &ParticlePreView::isPlay, Stored)
        .Method("UpdateEffect", &ParticlePreView::UpdateEffect);
}

void ParticlePreView::UpdateEffect(float deltaTime) {
    // The excess is dropped: with a maximum of 1, a step of 0.2 from 0.9 gives 0, not 0.1. Landing
    // exactly on the maximum is kept.
    time = time + deltaTime > maxTime ? 0 : time + deltaTime;
}

void ParticlePreView::OnUpdate() {
    if (isPlay) UpdateEffect(Time::Delta());
}

}  // namespace lumora
