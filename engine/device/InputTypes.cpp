/*
 * Gives the scripting layer its view of touch, pointer, keyboard and gamepad-style input.
 * `RegisterInputTypes` is the entry point: it registers the enums first, then `Touch`, then
 * `Input`, handing the last two a function that fills in their members. The script names are
 * string literals, so renaming one changes what scripts see, while renaming a C++ member alone
 * does not.
 */
#include "engine/device/InputTypes.h"

#include "engine/device/Input.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
namespace {

void DescribeTouch(TypeBuilder<Touch>& type) {
    type.Field("fingerId", &Touch::fingerId, Scripted)
        .Field("position", &Touch::position, Scripted)
        .Field("delta", &Touch::delta, Scripted)
        .Field("phase", &Touch::phase, Scripted);
}

void DescribeInput(TypeBuilder<Input>& type) {
    // `touchCount` and `touches` go through lambdas because their results need converting: the
    // size becomes an `int`, and the touches are copied into a vector that the caller owns. The
    // parentheses of `std::vector(begin, end)` matter, since braces would make a vector of two
    // iterators. Both calls to `Touches` must refer to the same storage, or the iterators would
    // not form one range.
    type.StaticProperty("pointerPosition", &Input::PointerPosition)
        .StaticProperty("wheelDelta", &Input::WheelDelta)
        .StaticProperty("touchCount", [] { return static_cast<int>(Input::Touches().size()); })
        .StaticProperty("touches",
                        [] { return std::vector(Input::Touches().begin(), Input::Touches().end()); })
        .StaticMethod("IsMouseHeld", &Input::IsMouseHeld)
        .StaticMethod("WasMousePressed", &Input::WasMousePressed)
        .StaticMethod("WasMouseReleased", &Input::WasMouseReleased)
        .StaticMethod("IsKeyHeld", &Input::IsKeyHeld)
        .StaticMethod("WasKeyPressed", &Input::WasKeyPressed)
        .StaticMethod("WasKeyReleased", &Input::WasKeyReleased)
        .StaticMethod("Axis", &Input::Axis)
        .StaticMethod("IsButtonHeld", &Input::IsButtonHeld)
        .StaticMethod("WasButtonPressed", &Input::WasButtonPressed);
}

void RegisterKeys() {
    // The enum starts with no constants and the loop adds them from `KeyName`, so a new key needs
    // no change here. `Key::Count` itself is left out; 0 gives "None", 1 gives "A" and 27 gives
    // "Digit0".
    RegisterEnum<Key>("Engine.Key", {});
    for (int number = 0; number < static_cast<int>(Key::Count); ++number) {
        TypeOf<Key>().constants.emplace_back(KeyName(static_cast<Key>(number)), number);
    }
}

}  // namespace

void RegisterInputTypes() {
    RegisterKeys();
    RegisterEnum<MouseButton>(
        "Engine.MouseButton",
        {{"Left", MouseButton::Left}, {"Right", MouseButton::Right}, {"Middle", MouseButton::Middle}});
    RegisterEnum<TouchPhase>("Engine.TouchPhase", {{"Began", TouchPhase::Began},
                                                   {"Moved", TouchPhase::Moved},
                                                   {"Stationary", TouchPhase::Stationary},
                                                   {"Ended", TouchPhase::Ended},
                                                   {"Cancelled", TouchPhase::Cancelled}});
    RegisterType<Touch>("Engine.Touch", DescribeTouch);
    RegisterType<Input>("Engine.Input", DescribeInput);
}

}  // namespace engine
