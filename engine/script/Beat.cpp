/*
 * Binds a beat to its global table and that table's `Fire` function, both looked up once.
 */
#include "engine/script/Beat.h"

#include "engine/base/Error.h"

namespace engine {

Beat::Beat(ScriptState& state, const std::string& tableName)
    : table(state.Lookup(tableName)), fire(state.FindFunction(tableName + ".Fire")) {
    // For "UpdateBeat" the test is whether "UpdateBeat.Fire" was found.
    if (!fire) throw Error("Lua table {} not exists", tableName);
}

}  // namespace engine
