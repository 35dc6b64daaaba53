#pragma once

#include "engine/animation/Animator.h"
#include "engine/base/Curve.h"

namespace lumora {

/// Drives a speed along a curve from each enable, and puts it back to 1 when disabled.
class SlowMotion : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SlowMotion>& type);

    float timeSpeed = 1;  ///< Curve time per second.
    engine::Curve timeScaleCurve = engine::Curve::Constant(1);

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void SetSpeed(float speed) = 0;

    float mTime = 0;
};

/// Slow motion of the whole game, until the curve time passes 1.
class TimeScaleCtrl : public SlowMotion {
public:
    static void Describe(engine::TypeBuilder<TimeScaleCtrl>& type);

protected:
    void OnEnable() override;
    void SetSpeed(float speed) override;

private:
    void OnFixedUpdate() override;
    void OnUpdate() override;
    void Advance(float seconds);

    bool canUpdate = false;
    bool hasStoppedTime = false;
};

/// Slow motion of the object's animator. It has no end, and never speeds the animator up.
class AnimatorScaleCtrl : public SlowMotion {
public:
    static void Describe(engine::TypeBuilder<AnimatorScaleCtrl>& type);

protected:
    void OnCreate() override;
    void SetSpeed(float speed) override;

private:
    void OnUpdate() override;

    engine::Ref<engine::Animator> animator;
};

}  // namespace lumora
