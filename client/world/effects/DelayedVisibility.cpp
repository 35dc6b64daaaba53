/*
 * Flips the visibility of objects once a delay has run out. An enable puts the targets into their
 * waiting state and refills the timers; the updates then count down by the frame time and switch
 * what is due. DelayChange works through a copy of its list, so the authored entries survive for
 * the next enable, while the other two classes inherit one target and one timer from
 * DelayedSwitch.
 */
#include "client/world/effects/DelayedVisibility.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace lumora {

using namespace engine;

void DelayedVisibilityEntry::Describe(TypeBuilder<DelayedVisibilityEntry>& type) {
    type.Field("target", &DelayedVisibilityEntry::target, Stored)
        .Field("DelayTime", &DelayedVisibilityEntry::DelayTime, Stored)
        .Field("IsShow", &DelayedVisibilityEntry::IsShow, Stored);
}

void DelayChange::Describe(TypeBuilder<DelayChange>& type) {
    type.Base<EffectBehaviourBase>().Field("ChangeData", &DelayChange::ChangeData, Stored);
}

void DelayChange::OnEnable() {
    _changeDataList = ChangeData;
    for (DelayedVisibilityEntry& entry : _changeDataList) entry.ResetTimes = entry.DelayTime;
    // Walking backwards lets the first entry decide how a target listed twice starts out.
    for (auto entry = ChangeData.rbegin(); entry != ChangeData.rend(); ++entry) {
        if (entry->target) entry->target->SetActive(!entry->IsShow);
    }
}

void DelayChange::OnUpdate() {
    for (size_t index = 0; index < _changeDataList.size();) {
        DelayedVisibilityEntry& entry = _changeDataList[index];
        if (entry.ResetTimes > 0) entry.ResetTimes -= Time::Delta();
        if (entry.ResetTimes > 0) {
            ++index;
            continue;
        }
        // Erasing ends the reference, hence the copy. The entry goes before the switch, so
        // callbacks that enable this component again cannot have their new list cut.
        const DelayedVisibilityEntry due = entry;
        _changeDataList.erase(_changeDataList.begin() + static_cast<std::ptrdiff_t>(index));
        if (due.target) due.target->SetActive(due.IsShow);
    }
}

void DelayedSwitch::Describe(TypeBuilder<DelayedSwitch>& type) {
    type.Base<EffectBehaviourBase>()
        .Field("target", &DelayedSwitch::target, Stored)
        .Field("delay", &DelayedSwitch::delay, Stored);
}

void DelayedSwitch::Show(bool shown) {
    if (target) target->SetActive(shown);
}

bool DelayedSwitch::CountDown() {
    resetTime -= Time::Delta();
    return resetTime <= 0;
}

void DelayedActivate::Describe(TypeBuilder<DelayedActivate>& type) {
    type.Base<DelayedSwitch>().Method("UpdateAnimation", &DelayedActivate::UpdateAnimation);
}

void DelayedActivate::OnEnable() {
    resetTime = delay;
    Show(false);
}

void DelayedActivate::OnUpdate() {
    // CountDown changes the timer, so it stands last: time passes only while the target is hidden.
    if (resetTime >= 0 && target && !target->IsActiveSelf() && CountDown()) Show(true);
}

void DelayedDeactivate::Describe(TypeBuilder<DelayedDeactivate>& type) {
    type.Base<DelayedSwitch>().Method("UpdateAnimation", &DelayedDeactivate::UpdateAnimation);
}

void DelayedDeactivate::OnEnable() {
    if (!target) return;
    resetTime = delay;
    Show(delay != 0);
}

void DelayedDeactivate::OnUpdate() {
    // Once the timer has run out this stays idle until the next enable, so a target that others
    // show again is left alone.
    if (resetTime > 0 && CountDown()) Show(false);
}

}  // namespace lumora
