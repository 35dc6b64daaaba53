#pragma once

#include <vector>

#include "engine/base/Signal.h"
#include "engine/reflect/ScriptFunction.h"
#include "engine/scene/Component.h"

namespace lumora {

/// Passes the events of the voice-chat SDK (see `engine::VoiceChat` for their values) to script functions.
/// Scripts start the operations that raise them through `Engine.VoiceChat`.
class VoiceChatManager : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<VoiceChatManager>& type);

    /// On the scene object "VoiceChatSDK", which is made on first use and outlives scene loads.
    static engine::Ref<VoiceChatManager> Instance();

    engine::ScriptFunction luaOnUploadFileComplete;
    engine::ScriptFunction luaOnDownloadFileComplete;
    engine::ScriptFunction luaOnPlayFileComplete;
    engine::ScriptFunction luaOnSpeechToTextComplete;
    engine::ScriptFunction luaOnTranlateTextComplete;  ///< Spelled as the scripts set it.
    engine::ScriptFunction luaOnEnterRoomComplete;
    engine::ScriptFunction luaOnExitRoomComplete;
    engine::ScriptFunction luaOnEndpointsUpdateInfo;

    /// Gives the SDK the application's version and subscribes. However often it is called, an event arrives
    /// once.
    void Init();
    void InitCallback();
    void ClearLuaCallback();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    template <class... Values>
    void Forward(engine::Signal<Values...>& event, const engine::ScriptFunction& function);

    std::vector<engine::Subscription> subscriptions;
};

}  // namespace lumora
