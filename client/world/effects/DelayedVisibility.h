#pragma once

#include "client/world/effects/EffectBehaviourBase.h"

namespace lumora {

struct DelayedVisibilityEntry {
    static void Describe(engine::TypeBuilder<DelayedVisibilityEntry>& type);

    engine::Ref<engine::SceneObject> target;
    float DelayTime = 0;
    bool IsShow = false;   ///< The visibility to reach; until then the target has the other.
    float ResetTimes = 0;  ///< Seconds left.
};

/// Shows or hides several objects, each after a delay of its own.
class DelayChange : public EffectBehaviourBase {
public:
    static void Describe(engine::TypeBuilder<DelayChange>& type);

    std::vector<DelayedVisibilityEntry> ChangeData;

protected:
    void OnEnable() override;

private:
    void OnUpdate() override;

    std::vector<DelayedVisibilityEntry> _changeDataList;  ///< Those that have not fired yet.
};

/// Switches one object after a delay.
class DelayedSwitch : public EffectBehaviourBase {
public:
    static void Describe(engine::TypeBuilder<DelayedSwitch>& type);

    engine::Ref<engine::SceneObject> target;
    float delay = 0;

protected:
    void Show(bool shown);
    /// Counts this frame off the delay, and tells whether none is left.
    bool CountDown();

    float resetTime = 0;  ///< Seconds left.
};

/// Hides the target and shows it after the delay. It does not count while the target is shown.
class DelayedActivate : public DelayedSwitch {
public:
    static void Describe(engine::TypeBuilder<DelayedActivate>& type);

    void UpdateAnimation(float elapsed) { Show(elapsed > resetTime); }

protected:
    void OnEnable() override;

private:
    void OnUpdate() override;
};

/// Shows the target and hides it after the delay. With a delay of 0 it is never shown.
class DelayedDeactivate : public DelayedSwitch {
public:
    static void Describe(engine::TypeBuilder<DelayedDeactivate>& type);

    void UpdateAnimation(float elapsed) { Show(elapsed < resetTime); }

protected:
    void OnEnable() override;

private:
    void OnUpdate() override;
};

}  // namespace lumora
