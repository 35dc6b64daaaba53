#pragma once

#include "engine/base/Log.h"
#include "engine/reflect/Convert.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/events/PointerEvent.h"

namespace engine {

/// How a control shows that it is pointed at, pressed or disabled.
enum class Transition { None, Tint };

/// A listener that is set up in a template: a message to an object, with the control's new value if it has
/// one.
struct StoredCall {
    static void Describe(TypeBuilder<StoredCall>& type);

    Ref<SceneObject> target;
    std::string method;
};

/// The base of what a player operates: buttons, toggles, sliders, fields and drop-downs. A failing listener
/// is logged and does not stop the control or the other listeners.
class Control : public UiComponent, public HoverHandler, public PressHandler {
public:
    static void Describe(TypeBuilder<Control>& type);

    Ref<Graphic> targetGraphic;  ///< The one that is tinted; the object's own when none is set.
    Transition transition = Transition::Tint;
    Color hoverTint{0.94f, 0.94f, 0.94f, 1};
    Color pressedTint{0.75f, 0.75f, 0.75f, 1};
    Color disabledTint{0.7f, 0.7f, 0.7f, 0.55f};
    /// Clearing the control's event leaves these.
    std::vector<StoredCall> calls;

    /// Its own switch.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);
    /// Whether it is enabled, and it and the canvas groups above it are interactable.
    bool CanInteract() const;

    /// Shows the current state.
    void RefreshTint();

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { RefreshTint(); }

    /// Runs the stored calls and then the listeners.
    template <class... Args>
    void Announce(const Signal<Args...>& signal, const std::type_identity_t<Args>&... value) {
        if (!calls.empty()) RunCalls(Value{ToValue(value)...});
        EmitGuarded(signal, value...);
    }

private:
    Color CurrentTint() const;
    void RunCalls(const Value& argument);

    bool interactable = true;
    bool isHovered = false;
    bool isPressed = false;
};

}  // namespace engine
