#pragma once

#include "client/world/effects/NcEffectBehaviour.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"

namespace lumora {

/// Brings a clip player's default clip into the replay family: paused, resumed and reset with the rest.
class NcAnimation : public NcEffectAniBehaviour {
public:
    static void Describe(engine::TypeBuilder<NcAnimation>& type);

    engine::Ref<engine::ClipPlayer> m_animation;  ///< The object's own when none is set at creation.

    void SetAnimationSpeed(float speed);
    void ResetAnimation() override;
    void PauseAnimation() override;
    void ResumeAnimation() override;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    std::shared_ptr<engine::ClipState> DefaultState() const;

    std::string m_default;
};

/// The same for an animator and the state that its first layer is in at each enable.
class NcAnimatorAnimation : public NcEffectAniBehaviour {
public:
    static void Describe(engine::TypeBuilder<NcAnimatorAnimation>& type);

    engine::Ref<engine::Animator> m_animator;  ///< The object's own when none is set at creation.

    void SetAnimatorSpeed(float speed);
    void ResetAnimation() override;
    void PauseAnimation() override;
    void ResumeAnimation() override;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    std::optional<int> m_defaultState;  ///< Its name's hash.
};

}  // namespace lumora
