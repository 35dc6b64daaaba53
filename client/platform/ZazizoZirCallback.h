#pragma once

#include <string>

#include "engine/base/Json.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace lumora {

/// Turns the JSON messages of the publisher's SDK into events. It sits on the scene object
/// "ZazizoZirCallback", which the Java side addresses by name.
class ZazizoZirCallback : public engine::Component {
public:
    enum ActionCode { INIT = 1, LOGIN, LOGOUT, PAY, EXIT, PUSH, COMPAT_CALLBACK, BACK, PURL };
    enum ExitType { EXIT_TYPE_GAME = 1, EXIT_TYPE_CHANNEL = 2 };
    static constexpr int CODE_SUCC = 0;

    /// Raised with the error code and the error text.
    using FailureEvent = engine::Signal<int, std::string>;

    static void Describe(engine::TypeBuilder<ZazizoZirCallback>& type);

    engine::Signal<> InitSuccEvent;
    FailureEvent InitFailureEvent;
    /// Union id, token, account and special sign.
    engine::Signal<std::string, std::string, std::string, std::string> LoginSuccEvent;
    FailureEvent LoginFailureEvent;
    engine::Signal<> LogoutEvent;
    engine::Signal<> PaySuccEvent;
    FailureEvent PayFailureEvent;
    engine::Signal<> GameExitEvent;
    engine::Signal<> ChannelExitEvent;
    engine::Signal<std::string> GetPushTokenEvent;
    engine::Signal<std::string> CompatCallbackEvent;
    engine::Signal<> BackKeyEvent;
    engine::Signal<std::string>
        PRULCallbackEvent;  ///< For the action `PURL`; spelled as its subscribers know it.

    /// A text that is no JSON object is logged and dropped, and an unknown action is ignored.
    void onTalvikMessageCallback(const std::string& text);

private:
    void RaiseSuccess(int action, const engine::Json& message);
    void RaiseFailure(int action, const engine::Json& message);
    void RaiseLogin(const engine::Json& message);
    void RaiseExit(const engine::Json& message);
};

}  // namespace lumora
