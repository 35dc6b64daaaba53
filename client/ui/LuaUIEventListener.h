#pragma once

#include <functional>

#include "engine/reflect/ScriptFunction.h"
#include "engine/ui/controls/ScrollArea.h"
#include "engine/ui/events/PointerEvent.h"

namespace lumora {

/// Relays the pointer, drag and selection events of its object to script functions, and adds the client's
/// gestures: double click, long press, press feedback and drags that are passed on. A failing function is
/// logged and stops nothing else.
///
/// The static setters take the object and add a relay to it when it has none.
class LuaUIEventListener : public engine::Component,
                           public engine::HoverHandler,
                           public engine::PressHandler,
                           public engine::ClickHandler,
                           public engine::DragHandler,
                           public engine::DropHandler,
                           public engine::SelectHandler {
public:
    using VoidFuncDelegate = std::function<void(const engine::PointerEvent&)>;
    using VoidDelegate = std::function<void(engine::Ref<engine::SceneObject>)>;

    static void Describe(engine::TypeBuilder<LuaUIEventListener>& type);

    /// Makes every relay deliver its clicks at once and none as double.
    static inline bool shieldDoubleClick = false;

    static engine::Ref<LuaUIEventListener> Get(engine::SceneObject& object);

    /// While it is pressed the object has that scale, and afterwards the one that it has now.
    static void SetOnBigBtnClick(engine::SceneObject& object, engine::ScriptFunction function,
                                 engine::Vec2 scale);
    /// From then on a single click is delivered only once the interval has passed without a second.
    static void SetOnDoubleClick(engine::SceneObject& object, engine::ScriptFunction function,
                                 int milliseconds);
    /// From then on `onDown` and `onUp` tell only of presses that last that long, and those make no click.
    static void SetOnLongClick(engine::SceneObject& object, int milliseconds);
    static void SetOnShieldClickOnDrag(engine::SceneObject& object, bool shield);
    static void SetDragReturnFigureId(engine::SceneObject& object);
    static void SetParentScrollRect(engine::SceneObject& object, engine::SceneObject& scrollObject);
    static void SetParentDragItem(engine::SceneObject& object, engine::SceneObject& itemObject);
    /// Each call adds a listener, so after two a change calls the latest function twice. They throw, and add
    /// nothing, when the object has no slider or no toggle.
    static void SetOnValueChanged(engine::SceneObject& object, engine::ScriptFunction function);
    static void SetToggleOnValueChanged(engine::SceneObject& object, engine::ScriptFunction function);
    static void ClickObjectBySystem(engine::SceneObject& object);

    /// The hook that sees each accepted click first.
    void SetEmojiTextClick(VoidFuncDelegate hook) { onClickEmojiText = std::move(hook); }

    VoidDelegate onDelegateClick;         ///< Sees each accepted click last.
    engine::ScriptFunction onClickPoint;  ///< (position), also for a click that is swallowed.
    engine::ScriptFunction onDown;        ///< (object, finger, position)
    engine::ScriptFunction onUp;          ///< (event, finger)
    engine::ScriptFunction onDrag;        ///< (event), and the finger with `dragReturnFigureId`.
    // These get the object.
    engine::ScriptFunction onClick, onDoubleClick, onEnter, onExit, onSelect, onDeselect, onUpdateSelect;
    // These get the event.
    engine::ScriptFunction onBeginDrag, onEndDrag, onDrop;

    void OnPointerEnter(const engine::PointerEvent& event) override;
    void OnPointerExit(const engine::PointerEvent& event) override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnPointerClick(const engine::PointerEvent& event) override;
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;
    void OnDrop(const engine::PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnUpdateSelected() override;

protected:
    void OnDisable() override;

private:
    using DragStep = void (engine::DragHandler::*)(const engine::PointerEvent&);

    void CountClick();
    engine::Routine WaitFoResetTime();
    engine::Routine WaitResetClickHanlder(engine::PointerEvent event);
    void ShowPress(const engine::PointerEvent& event);
    bool SwallowsClickAfterDrag() const { return parSr || parDragItem || shieldClickOnDrag; }
    /// Runs `own` and then hands the step on, unless the step has come round to this relay again.
    void RelayDrag(DragStep step, const engine::PointerEvent& event, const std::function<void()>& own);

    VoidFuncDelegate onClickEmojiText;
    engine::Ref<engine::ScrollArea> parSr;
    engine::Ref<LuaUIEventListener> parDragItem;
    bool isDrag = false;
    bool shieldClickOnDrag = false;
    bool dragReturnFigureId = false;
    bool isRelayingDrag = false;

    bool isBigBtn = false;
    engine::Vec3 BigScale{1, 1, 1};
    engine::Vec3 StartScale{1, 1, 1};

    int doubleClickInterval = 400;  ///< Milliseconds of game time, like the next.
    int longClickInterval = 1000;
    bool awaitsSecondClick = false;
    engine::RoutineHandle corObj;
    bool onLongClick = false;
    /// From the press until it has become a long one; it outlasts a press that is released early.
    std::optional<engine::RoutineHandle> corObj2;
    bool isReturnClickHanlder = false;  ///< A long press has fired, and swallows the next click.
};

}  // namespace lumora
