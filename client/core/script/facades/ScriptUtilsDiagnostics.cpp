#include "client/core/script/facades/ScriptUtils.h"

#include "client/core/app/FpsCounter.h"
#include "client/core/script/LuaClient.h"
#include "client/core/script/facades/RequireComponent.h"
#include "client/core/settings/GameSetting.h"
#include "client/core/settings/SystemGlobalSetting.h"
#include "engine/base/Log.h"
#include "engine/device/Preferences.h"
#include "engine/device/SystemInfo.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

namespace {

constexpr size_t Kibibyte = 1024;
constexpr float Mebibyte = Kibibyte * Kibibyte;

}  // namespace

void ScriptUtils::DescribeDiagnostics(Builder& type) {
    type.StaticMethod("SetLogEnable", &SetLogEnable)
        .StaticMethod("SetPlayerMaxLevelToPrefs", &SetPlayerMaxLevelToPrefs)
        .StaticMethod("SetActiveFPSMemoryCounter", &SetActiveFPSMemoryCounter)
        .StaticMethod("GetSystemHeapSize", &GetSystemHeapSize)
        .StaticMethod("GetLuaMemorySize", &GetLuaMemorySize)
        .StaticMethod("GetPoolListCount", &GetPoolListCount)
        .StaticMethod("GetBackMapListCount", &GetBackMapListCount)
        .StaticMethod("GetPoolListNullObjCount", &GetPoolListNullObjCount)
        .StaticMethod("GetObjectListCount", &GetObjectListCount);
}

void ScriptUtils::SetLogEnable(bool enable) {
    Log::SetFilter(enable ? LogType::Log : LogType::Assert);
    GameSetting::showLog = enable;
}

void ScriptUtils::SetPlayerMaxLevelToPrefs(int level) {
    if (level > Preferences::GetInt(SystemGlobalSetting::PlayerMaxLevel)) {
        Preferences::SetInt(SystemGlobalSetting::PlayerMaxLevel, level);
    }
}

void ScriptUtils::SetActiveFPSMemoryCounter(bool show) {
    if (const auto counter = SceneObject::Find("FpsCounter"))
        RequireComponent<FpsCounter>(*counter).ShowMemory(show);
}

float ScriptUtils::GetSystemHeapSize() {
    return static_cast<float>(SystemInfo::UsedHeapBytes()) / Mebibyte;
}

int ScriptUtils::GetLuaMemorySize() {
    const ScriptState* state = LuaClient::GetMainState();
    return state ? static_cast<int>(state->BytesInUse() / Kibibyte) : 0;
}

int ScriptUtils::GetPoolListCount() {
    return 0;
}

int ScriptUtils::GetBackMapListCount() {
    return 0;
}

int ScriptUtils::GetPoolListNullObjCount() {
    return 0;
}

int ScriptUtils::GetObjectListCount() {
    return 0;
}

}  // namespace lumora
