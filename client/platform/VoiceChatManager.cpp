/*
 * Connects eight voice-chat signals to eight script functions held as members. Init sends the
 * version and calls InitCallback, which fills the subscription list through Forward; from then on
 * an event goes straight to its function. The list and the functions have separate lifetimes:
 * ClearLuaCallback empties only the functions, while InitCallback and OnDestroy drop the
 * subscriptions.
 */
#include "client/platform/VoiceChatManager.h"

#include "client/core/settings/GameSetting.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/VoiceChat.h"

namespace lumora {

using namespace engine;

void VoiceChatManager::Describe(TypeBuilder<VoiceChatManager>& type) {
    using Self = VoiceChatManager;
    type.StaticProperty("Instance", &Instance)
        .Field("luaOnUploadFileComplete", &Self::luaOnUploadFileComplete, Scripted)
        .Field("luaOnDownloadFileComplete", &Self::luaOnDownloadFileComplete, Scripted)
        .Field("luaOnPlayFileComplete", &Self::luaOnPlayFileComplete, Scripted)
        .Field("luaOnSpeechToTextComplete", &Self::luaOnSpeechToTextComplete, Scripted)
        .Field("luaOnTranlateTextComplete", &Self::luaOnTranlateTextComplete, Scripted)
        .Field("luaOnEnterRoomComplete", &Self::luaOnEnterRoomComplete, Scripted)
        .Field("luaOnExitRoomComplete", &Self::luaOnExitRoomComplete, Scripted)
        .Field("luaOnEndpointsUpdateInfo", &Self::luaOnEndpointsUpdateInfo, Scripted)
        .Method("Init", &Self::Init)
        .Method("InitCallback", &Self::InitCallback)
        .Method("ClearLuaCallback", &Self::ClearLuaCallback)
        // To the scripts this only releases their functions: the manager lives as long as the application.
        .Method("Destroy", &Self::ClearLuaCallback);
}

Ref<VoiceChatManager> VoiceChatManager::Instance() {
    static Ref<VoiceChatManager> instance;
    if (!instance) instance = SceneObject::New("VoiceChatSDK")->AddComponent<VoiceChatManager>();
    return instance;
}

void VoiceChatManager::OnCreate() {
    Owner().KeepAcrossScenes();
}

void VoiceChatManager::OnDestroy() {
    // The subscriptions go first, because their handlers refer to the function members of this
    // object and must not outlive them.
    subscriptions.clear();
    ClearLuaCallback();
}

void VoiceChatManager::Init() {
    VoiceChat::Get().SetAppVersion(GameSetting::version);
    InitCallback();
}

template <class... Values>
void VoiceChatManager::Forward(Signal<Values...>& event, const ScriptFunction& function) {
    // The function is captured by reference, so each event uses what the member holds at that
    // moment. A script may therefore set or replace it after subscribing. The argument must be a
    // member of this object, not a temporary.
    subscriptions.push_back(event.Subscribe([&function](const Values&... values) { function(values...); }));
}

void VoiceChatManager::InitCallback() {
    VoiceChat& sdk = VoiceChat::Get();
    // Drops the handlers of an earlier call; without this, a second call would make every event
    // arrive twice.
    subscriptions.clear();
    Forward(sdk.uploaded, luaOnUploadFileComplete);
    Forward(sdk.downloaded, luaOnDownloadFileComplete);
    Forward(sdk.played, luaOnPlayFileComplete);
    Forward(sdk.recognized, luaOnSpeechToTextComplete);
    Forward(sdk.translated, luaOnTranlateTextComplete);
    Forward(sdk.roomEntered, luaOnEnterRoomComplete);
    Forward(sdk.roomLeft, luaOnExitRoomComplete);
    Forward(sdk.membersChanged, luaOnEndpointsUpdateInfo);
}

void VoiceChatManager::ClearLuaCallback() {
    for (ScriptFunction* function :
         {&luaOnUploadFileComplete, &luaOnDownloadFileComplete, &luaOnPlayFileComplete,
          &luaOnSpeechToTextComplete, &luaOnTranlateTextComplete, &luaOnEnterRoomComplete,
          &luaOnExitRoomComplete, &luaOnEndpointsUpdateInfo}) {
        // The subscriptions stay in place, so a function that is set later receives events without
        // another InitCallback.
        function->Reset();
    }
}

}  // namespace lumora
