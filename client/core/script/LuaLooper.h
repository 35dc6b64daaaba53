#pragma once

#include "client/core/settings/Singleton.h"
#include "engine/script/Beat.h"

namespace lumora {

/// Drives the scripts' three beats. An error in a listener is thrown, and the next frame beats again.
class LuaLooper : public Singleton<LuaLooper> {
public:
    /// Throws when one of the beat tables is missing. The state must last until `Destroy`.
    void Start(engine::ScriptState& state);
    void Destroy();

    void Update() const;
    /// Also takes one step in collecting what the scripts have let go.
    void LateUpdate() const;
    void FixedUpdate() const;

private:
    engine::ScriptState* luaState = nullptr;
    engine::Beat updateBeat;
    engine::Beat lateUpdateBeat;
    engine::Beat fixedUpdateBeat;
};

}  // namespace lumora
