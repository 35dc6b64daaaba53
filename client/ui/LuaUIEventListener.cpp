/*
 * Turns an object's pointer, drag and selection callbacks into calls of the functions set on its
 * relay. A press goes through OnPointerDown to ShowPress, at once or after the long-press wait. A
 * click goes through OnPointerClick, which drops it after a long press or during a swallowing
 * drag, and may leave it to CountClick to wait for a second. Drag steps run through RelayDrag to
 * the relay's own functions, then to the scroll area and the parent relay. Flags carry the outcome
 * of a press or drag over to the click, so the order in which events arrive matters.
 */
#include "client/ui/LuaUIEventListener.h"

#include "client/ui/ValueRelays.h"
#include "engine/base/Error.h"
#include "engine/device/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/events/EventSystem.h"

namespace lumora {

using namespace engine;

namespace {

// Reported when no current touch lies near the position, as when there are no touches at all.
constexpr int NoFinger = -1;
constexpr float FingerTolerance = 1;
constexpr double MillisecondsPerSecond = 1000;

// Matches within a square, not a circle: a touch at (100, 200) is found for (101, 201), since
// neither axis differs by more than 1. If several touches are that close, the first in the list
// wins.
int FingerAt(Vec2 position) {
    for (const Touch& touch : Input::Touches()) {
        const Vec2 apart = glm::abs(touch.position - position);
        if (apart.x <= FingerTolerance && apart.y <= FingerTolerance) return touch.fingerId;
    }
    return NoFinger;
}

/// Takes a copy, because the function may replace itself.
template <class Function, class... Args>
void Raise(Function function, const Args&... arguments) {
    // An unset function is skipped, so the handlers can raise without testing first.
    if (function) Guarded([&] { function(arguments...); });
}

// The member is a template argument, so each field yields a plain function of its own that can be
// registered by address.
template <ScriptFunction LuaUIEventListener::* Field>
void SetFunction(SceneObject& object, ScriptFunction function) {
    (*LuaUIEventListener::Get(object)).*Field = std::move(function);
}

template <class ControlType, class Relay>
void AttachValueRelay(SceneObject& object, ScriptFunction function) {
    const Ref<ControlType> control = object.GetComponent<ControlType>();
    // Tested before the relay is added, so that a throw leaves the object as it was.
    if (!control) throw Error("{} has no {}", object.Path(), TypeOf<ControlType>().name);
    const Ref<Relay> relay = object.GetOrAddComponent<Relay>();
    relay->SetLuaFunc(std::move(function));
    // The listener holds the relay and not the function, so a later SetLuaFunc also takes effect
    // for listeners connected earlier.
    control->onValueChanged.Connect([relay](auto value) {
        if (relay) relay->ValueChangeEvent(value);
    });
}

// Setters that merely store a function come from SetFunction; the others have methods of their own
// because they do more than that.
void DescribeSetters(TypeBuilder<LuaUIEventListener>& type) {
    using Self = LuaUIEventListener;
    type.StaticMethod("Get", &Self::Get)
        .StaticMethod("SetOnClick", &SetFunction<&Self::onClick>)
        .StaticMethod("SetOnClickPoint", &SetFunction<&Self::onClickPoint>)
        .StaticMethod("SetOnDown", &SetFunction<&Self::onDown>)
        .StaticMethod("SetOnUp", &SetFunction<&Self::onUp>)
        .StaticMethod("SetOnEnter", &SetFunction<&Self::onEnter>)
        .StaticMethod("SetOnExit", &SetFunction<&Self::onExit>)
        .StaticMethod("SetOnSelect", &SetFunction<&Self::onSelect>)
        .StaticMethod("SetOnDeselect", &SetFunction<&Self::onDeselect>)
        .StaticMethod("SetOnUpdateSelect", &SetFunction<&Self::onUpdateSelect>)
        .StaticMethod("SetOnDrag", &SetFunction<&Self::onDrag>)
        .StaticMethod("SetOnBeginDrag", &SetFunction<&Self::onBeginDrag>)
        .StaticMethod("SetOnEndDrag", &SetFunction<&Self::onEndDrag>)
        .StaticMethod("SetOnDrop", &SetFunction<&Self::onDrop>)
        .StaticMethod("SetOnBigBtnClick", &Self::SetOnBigBtnClick)
        .StaticMethod("SetOnDoubleClick", &Self::SetOnDoubleClick)
        .StaticMethod("SetOnLongClick", &Self::SetOnLongClick)
        .StaticMethod("SetOnShieldClickOnDrag", &Self::SetOnShieldClickOnDrag)
        .StaticMethod("SetDragReturnFigureId", &Self::SetDragReturnFigureId)
        .StaticMethod("SetParentScrollRect", &Self::SetParentScrollRect)
        .StaticMethod("SetParentDragItem", &Self::SetParentDragItem)
        .StaticMethod("SetOnValueChanged", &Self::SetOnValueChanged)
        .StaticMethod("SetToggleOnValueChanged", &Self::SetToggleOnValueChanged)
        .StaticMethod("ClickObjectBySystem", &Self::ClickObjectBySystem);
}

}  // namespace

// The selection handlers take no event, so their lambdas accept a pointer to one and ignore it,
// null included.
void LuaUIEventListener::Describe(TypeBuilder<LuaUIEventListener>& type) {
    using Self = LuaUIEventListener;
    DescribeSetters(type);
    type.StaticField("shieldDoubleClick", &shieldDoubleClick)
        .Field("onDelegateClick", &Self::onDelegateClick, Scripted)
        .Method("SetEmojiTextClick", &Self::SetEmojiTextClick)
        .Method("OnPointerEnter", &Self::OnPointerEnter)
        .Method("OnPointerExit", &Self::OnPointerExit)
        .Method("OnPointerDown", &Self::OnPointerDown)
        .Method("OnPointerUp", &Self::OnPointerUp)
        .Method("OnPointerClick", &Self::OnPointerClick)
        .Method("OnBeginDrag", &Self::OnBeginDrag)
        .Method("OnDrag", &Self::OnDrag)
        .Method("OnEndDrag", &Self::OnEndDrag)
        .Method("OnDrop", &Self::OnDrop)
        .Method("OnSelect", [](Self& self, const PointerEvent*) { self.OnSelect(); })
        .Method("OnDeselect", [](Self& self, const PointerEvent*) { self.OnDeselect(); })
        .Method("OnUpdateSelected", [](Self& self, const PointerEvent*) { self.OnUpdateSelected(); });
}

// The setters dereference the result untested, which relies on a relay being added where there is
// none.
Ref<LuaUIEventListener> LuaUIEventListener::Get(SceneObject& object) {
    return object.GetOrAddComponent<LuaUIEventListener>();
}

// Call it while the object is at rest: the scale read here is what OnPointerUp restores, so a call
// during a press would make the pressed scale the resting one. The function replaces one given to
// SetOnClick, as both use onClick.
void LuaUIEventListener::SetOnBigBtnClick(SceneObject& object, ScriptFunction function, Vec2 scale) {
    LuaUIEventListener& relay = *Get(object);
    relay.onClick = std::move(function);
    relay.isBigBtn = true;
    relay.StartScale = object.GetTransform().LocalScale();
    relay.BigScale = Vec3(scale, 0);
}

void LuaUIEventListener::SetOnDoubleClick(SceneObject& object, ScriptFunction function, int milliseconds) {
    LuaUIEventListener& relay = *Get(object);
    relay.onDoubleClick = std::move(function);
    relay.doubleClickInterval = milliseconds;
}

// Takes no function, because a long press is reported through onDown.
void LuaUIEventListener::SetOnLongClick(SceneObject& object, int milliseconds) {
    LuaUIEventListener& relay = *Get(object);
    relay.onLongClick = true;
    relay.longClickInterval = milliseconds;
}

void LuaUIEventListener::SetOnShieldClickOnDrag(SceneObject& object, bool shield) {
    Get(object)->shieldClickOnDrag = shield;
}

void LuaUIEventListener::SetDragReturnFigureId(SceneObject& object) {
    Get(object)->dragReturnFigureId = true;
}

void LuaUIEventListener::SetParentScrollRect(SceneObject& object, SceneObject& scrollObject) {
    Get(object)->parSr = scrollObject.GetComponent<ScrollArea>();
}

// The item gets a relay here if it has none, so its own drag functions can be set before or after
// this call.
void LuaUIEventListener::SetParentDragItem(SceneObject& object, SceneObject& itemObject) {
    Get(object)->parDragItem = Get(itemObject);
}

void LuaUIEventListener::SetOnValueChanged(SceneObject& object, ScriptFunction function) {
    AttachValueRelay<Slider, SliderValueRelay>(object, std::move(function));
}

void LuaUIEventListener::SetToggleOnValueChanged(SceneObject& object, ScriptFunction function) {
    AttachValueRelay<Toggle, ToggleValueRelay>(object, std::move(function));
}

void LuaUIEventListener::ClickObjectBySystem(SceneObject& object) {
    EventSystem::Click(object);
}

void LuaUIEventListener::OnPointerClick(const PointerEvent& event) {
    Raise(onClickPoint, event.position);
    // The exchange stands first so that the long-press mark is used up even when a drag swallows
    // the click as well; left set, it would cost a later click too.
    if (std::exchange(isReturnClickHanlder, false) || isDrag) return;

    Raise(onClickEmojiText, event);
    // With a double-click function set, onClick is held back by CountClick, while the hook above
    // and onDelegateClick below still run at once for both clicks of a pair.
    if (onDoubleClick && !shieldDoubleClick) {
        CountClick();
    } else {
        Raise(onClick, Owner());
    }
    Raise(onDelegateClick, Ref(&Owner()));
}

// A second click that comes before the wait ends stops it, so a pair raises onDoubleClick and no
// onClick. With 400 ms, clicks at 0 and 300 ms make a double; with clicks at 0 and 500 ms the
// first raises onClick at about 400 and the second starts a new wait.
void LuaUIEventListener::CountClick() {
    if (std::exchange(awaitsSecondClick, false)) {
        corObj.Stop();
        Raise(onDoubleClick, Owner());
    } else if (IsActiveAndEnabled()) {
        awaitsSecondClick = true;
        corObj = StartRoutine(WaitFoResetTime());
    }
}

Routine LuaUIEventListener::WaitFoResetTime() {
    // The divisor is a double, so 400 gives 0.4 seconds; integer division would give 0.
    co_await Seconds(doubleClickInterval / MillisecondsPerSecond);
    awaitsSecondClick = false;
    Raise(onClick, Owner());
}

void LuaUIEventListener::OnPointerDown(const PointerEvent& event) {
    if (!onLongClick) return ShowPress(event);
    // A second finger must not leave the first one's wait running where no release can stop it.
    if (corObj2) corObj2->Stop();
    corObj2 = StartRoutine(WaitResetClickHanlder(event));
}

// The event is taken by value because the wait outlives the call that passed it; a reference could
// dangle once the routine resumes.
Routine LuaUIEventListener::WaitResetClickHanlder(PointerEvent event) {
    co_await Seconds(longClickInterval / MillisecondsPerSecond);
    isReturnClickHanlder = true;
    ShowPress(event);
    // The empty handle tells OnPointerUp that this press was shown, so that its release is
    // reported and the scale restored.
    corObj2.reset();
}

void LuaUIEventListener::ShowPress(const PointerEvent& event) {
    Raise(onDown, Owner(), FingerAt(event.position), event.position);
    if (isBigBtn) GetTransform().SetLocalScale(BigScale);
}

void LuaUIEventListener::OnPointerUp(const PointerEvent& event) {
    // A handle still held means that the wait has not run out. ShowPress was not reached for this
    // press, so there is no onDown to answer and no scale to restore.
    if (onLongClick && corObj2) return corObj2->Stop();
    Raise(onUp, event, FingerAt(event.position));
    if (isBigBtn) GetTransform().SetLocalScale(StartScale);
}

void LuaUIEventListener::OnBeginDrag(const PointerEvent& event) {
    RelayDrag(&DragHandler::OnBeginDrag, event, [&] {
        Raise(onBeginDrag, event);
        // OnEndDrag clears this again, so a click is swallowed only if it arrives before the
        // drag's end.
        if (SwallowsClickAfterDrag()) isDrag = true;
    });
}

void LuaUIEventListener::OnDrag(const PointerEvent& event) {
    RelayDrag(&DragHandler::OnDrag, event, [&] {
        if (dragReturnFigureId) return Raise(onDrag, event, FingerAt(event.position));
        Raise(onDrag, event);
    });
}

void LuaUIEventListener::OnEndDrag(const PointerEvent& event) {
    RelayDrag(&DragHandler::OnEndDrag, event, [&] {
        Raise(onEndDrag, event);
        isDrag = false;
    });
}

void LuaUIEventListener::RelayDrag(DragStep step, const PointerEvent& event,
                                   const std::function<void()>& own) {
    // If A passes its drags to B and B passes them back to A, the second entry into A returns
    // here, and the first one still clears the flag.
    if (std::exchange(isRelayingDrag, true)) return;
    // The guard lets the reset below run even if a scroll area or parent fails; a flag left set
    // would block the later drags of this relay.
    Guarded([&] {
        own();
        if (parSr) ((*parSr).*step)(event);
        if (parDragItem) ((*parDragItem).*step)(event);
    });
    isRelayingDrag = false;
}

void LuaUIEventListener::OnDrop(const PointerEvent& event) {
    Raise(onDrop, event);
}

void LuaUIEventListener::OnPointerEnter(const PointerEvent&) {
    Raise(onEnter, Owner());
}

void LuaUIEventListener::OnPointerExit(const PointerEvent&) {
    Raise(onExit, Owner());
}

void LuaUIEventListener::OnSelect() {
    Raise(onSelect, Owner());
}

void LuaUIEventListener::OnDeselect() {
    Raise(onDeselect, Owner());
}

void LuaUIEventListener::OnUpdateSelected() {
    Raise(onUpdateSelect, Owner());
}

// The first click after the object is enabled again must not complete an old pair, and a drag that
// never got its end must not go on swallowing clicks.
void LuaUIEventListener::OnDisable() {
    isDrag = false;
    awaitsSecondClick = false;
}

}  // namespace lumora
