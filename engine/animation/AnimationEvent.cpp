/*
 * Delivers a clip's event to the components of an object through reflection. SendTo looks the
 * method up by name on each component, and Call passes it the one event field that suits its
 * parameter.
 */
#include "engine/animation/AnimationEvent.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// The parameter's kind decides: text gets the string, a floating number the float, an integer or
// enum the integer, and anything else the whole event.
Value ArgumentFor(const ValueShape& parameter, const AnimationEvent& event) {
    switch (parameter.kind) {
        case ValueShape::Text: return event.stringParameter;
        case ValueShape::Number: return ToValue(event.floatParameter);
        case ValueShape::Integer:
        case ValueShape::Enum: return event.intParameter;
        default: return ToValue(event);
    }
}

void Call(const Callable& method, const Component& receiver, const AnimationEvent& event) {
    std::vector<Value> arguments{receiver.Id()};
    // The first parameter is the receiver itself, so a size of 1 means a method without arguments.
    // Only one argument is ever filled in.
    if (method.parameters.size() > 1) arguments.push_back(ArgumentFor(*method.parameters[1], event));
    Value results[Callable::MaxResults];
    method.Call(arguments, results);
}

}  // namespace

void AnimationEvent::Describe(TypeBuilder<AnimationEvent>& type) {
    type.Field("time", &AnimationEvent::time, Stored | Scripted)
        .Field("functionName", &AnimationEvent::functionName, Stored | Scripted)
        .Field("stringParameter", &AnimationEvent::stringParameter, Stored | Scripted)
        .Field("floatParameter", &AnimationEvent::floatParameter, Stored | Scripted)
        .Field("intParameter", &AnimationEvent::intParameter, Stored | Scripted);
}

bool AnimationEvent::SendTo(SceneObject& object) const {
    bool received = false;
    for (const Ref<Component>& receiver : object.GetComponents<Component>()) {
        const Method* method = receiver ? receiver->GetType().FindMethod(functionName) : nullptr;
        if (!method || method->isStatic) continue;
        // Set before the call, so a method that fails still counts as a receiver.
        received = true;
        // Only the first overload is considered. The guard lets the remaining components have
        // their turn after an error.
        Guarded([&] { Call(method->overloads.front(), *receiver, *this); });
    }
    return received;
}

}  // namespace engine
