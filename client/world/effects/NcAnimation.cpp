/*
 * Translates the reset, pause and resume of a common animation base into the speed and time of an
 * engine player, once for clips and once for animators. Each override calls the base first and
 * then changes its player, where speed 0 holds it and 1 lets it go on. What a reset goes back to
 * is noted at enable, so before the first enable there is nothing to replay.
 */
#include "client/world/effects/NcAnimation.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace lumora {

using namespace engine;

void NcAnimation::Describe(TypeBuilder<NcAnimation>& type) {
    type.Base<NcEffectAniBehaviour>()
        .Field("m_animation", &NcAnimation::m_animation, Stored)
        .Method("SetAnimationSpeed", &NcAnimation::SetAnimationSpeed);
}

void NcAnimation::SetAnimationSpeed(float speed) {
    if (const auto state = DefaultState()) state->speed = speed;
}

void NcAnimation::ResetAnimation() {
    NcEffectAniBehaviour::ResetAnimation();
    if (const auto state = DefaultState()) {
        state->speed = 1;
        state->time = 0;
        m_animation->Play(m_default);
    }
}

void NcAnimation::PauseAnimation() {
    NcEffectAniBehaviour::PauseAnimation();
    SetAnimationSpeed(0);
}

void NcAnimation::ResumeAnimation() {
    NcEffectAniBehaviour::ResumeAnimation();
    // Resumes at 1, not at the speed before the pause: a clip that was set to 2 comes back at 1.
    SetAnimationSpeed(1);
}

void NcAnimation::OnCreate() {
    if (!m_animation) m_animation = Owner().GetComponent<ClipPlayer>();
}

void NcAnimation::OnEnable() {
    // Without a default clip the name keeps its earlier value. While it is empty, `DefaultState`
    // gives null and its callers do nothing.
    if (m_animation && m_animation->DefaultClip()) m_default = m_animation->DefaultClip()->ClipName();
}

std::shared_ptr<ClipState> NcAnimation::DefaultState() const {
    return m_animation && !m_default.empty() ? m_animation->State(m_default) : nullptr;
}

void NcAnimatorAnimation::Describe(TypeBuilder<NcAnimatorAnimation>& type) {
    type.Base<NcEffectAniBehaviour>()
        .Field("m_animator", &NcAnimatorAnimation::m_animator, Stored)
        .Method("SetAnimatorSpeed", &NcAnimatorAnimation::SetAnimatorSpeed);
}

void NcAnimatorAnimation::SetAnimatorSpeed(float speed) {
    if (m_animator) m_animator->speed = speed;
}

void NcAnimatorAnimation::ResetAnimation() {
    NcEffectAniBehaviour::ResetAnimation();
    SetAnimatorSpeed(1);
    if (m_animator && m_defaultState) m_animator->PlayByHash(*m_defaultState, 0, 0);
}

void NcAnimatorAnimation::PauseAnimation() {
    NcEffectAniBehaviour::PauseAnimation();
    SetAnimatorSpeed(0);
}

void NcAnimatorAnimation::ResumeAnimation() {
    NcEffectAniBehaviour::ResumeAnimation();
    SetAnimatorSpeed(1);
}

void NcAnimatorAnimation::OnCreate() {
    if (!m_animator) m_animator = Owner().GetComponent<Animator>();
}

void NcAnimatorAnimation::OnEnable() {
    // Enabling while the animator is in some other state makes that state the target of later
    // resets.
    if (m_animator && m_animator->LayerCount() > 0) m_defaultState = m_animator->CurrentStateHash(0);
}

}  // namespace lumora
