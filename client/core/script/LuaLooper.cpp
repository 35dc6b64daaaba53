#include "client/core/script/LuaLooper.h"

#include "engine/scene/Time.h"

namespace lumora {

using engine::Time;

void LuaLooper::Start(engine::ScriptState& state) {
    updateBeat = {state, "UpdateBeat"};
    lateUpdateBeat = {state, "LateUpdateBeat"};
    fixedUpdateBeat = {state, "FixedUpdateBeat"};
    luaState = &state;
}

void LuaLooper::Destroy() {
    updateBeat = lateUpdateBeat = fixedUpdateBeat = {};
    luaState = nullptr;
}

void LuaLooper::Update() const {
    updateBeat.Fire(Time::Delta(), Time::UnscaledDelta());
}

void LuaLooper::LateUpdate() const {
    lateUpdateBeat.Fire();
    if (luaState) luaState->CollectStep();
}

void LuaLooper::FixedUpdate() const {
    fixedUpdateBeat.Fire(Time::FixedDelta());
}

}  // namespace lumora
