#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/Convert.h"
#include "engine/script/ScriptState.h"

namespace engine {

/// A script state with the types that are registered when it is made.
class TestScript {
public:
    TestScript() { state.BindTypes(); }

    /// Throws when the code fails, which fails the test; so Lua's `assert` is a check.
    Value Run(std::string_view code) { return state.RunChunk(code, "test"); }

    template <class T>
    T Evaluate(std::string_view expression) {
        return FromValue<T>(Run("return " + std::string(expression)));
    }

    /// The message of the error that the code raises; empty when it raises none.
    std::string ErrorOf(std::string_view code);

    template <class T>
    void Set(std::string_view global, T&& value) {
        state.SetGlobal(global, ToValue(std::forward<T>(value)));
    }

    ScriptState state;
};

}  // namespace engine
