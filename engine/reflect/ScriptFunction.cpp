/*
 * Holds a script function after checking its kind, and calls it only while it is alive.
 */
#include "engine/reflect/ScriptFunction.h"

namespace engine {

ScriptFunction::ScriptFunction(const Value& value) {
    if (value.IsNone()) return;
    const auto* script = value.If<std::shared_ptr<ScriptValue>>();
    if (!script || (*script)->GetKind() != ScriptValue::Kind::Function)
        detail::ThrowMismatch("a function", value);
    function = *script;
}

Value ScriptFunction::Call(std::span<const Value> arguments) const {
    if (!*this) return {};
    // The callee may reset this handle, so a local copy keeps the function alive.
    const std::shared_ptr<ScriptValue> held = function;
    return held->Call(arguments);
}

}  // namespace engine
