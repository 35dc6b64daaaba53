#pragma once

#include <string>

#include "engine/script/ScriptState.h"

namespace engine {

/// One of the base script's beats, such as "UpdateBeat". An empty one, or one whose state is gone, does
/// nothing.
class Beat {
public:
    Beat() = default;

    /// Throws when the global of that name is no beat.
    Beat(ScriptState& state, const std::string& tableName);

    /// Calls the scripts' listeners. An error in one of them is thrown as `ScriptError`.
    template <class... Args>
    void Fire(Args... arguments) const {
        fire(table, arguments...);
    }

private:
    Value table;
    ScriptFunction fire;
};

}  // namespace engine
