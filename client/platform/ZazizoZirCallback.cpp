/*
 * Receives each SDK answer as text, parses it and reads its action and result codes. The result
 * code selects RaiseSuccess or RaiseFailure, and the action code then selects the event to emit.
 * Further fields are read from the same message only for the actions that carry them. The events
 * are emitted directly, before onTalvikMessageCallback returns.
 */
#include "client/platform/ZazizoZirCallback.h"

#include "client/platform/SdkRecords.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

void ZazizoZirCallback::Describe(TypeBuilder<ZazizoZirCallback>& type) {
    using Self = ZazizoZirCallback;
    type.Constant("INIT", INIT)
        .Constant("LOGIN", LOGIN)
        .Constant("LOGOUT", LOGOUT)
        .Constant("PAY", PAY)
        .Constant("EXIT", EXIT)
        .Constant("PUSH", PUSH)
        .Constant("COMPAT_CALLBACK", COMPAT_CALLBACK)
        .Constant("BACK", BACK)
        .Constant("PURL", PURL)
        .Constant("CODE_SUCC", CODE_SUCC)
        .Constant("EXIT_TYPE_GAME", EXIT_TYPE_GAME)
        .Constant("EXIT_TYPE_CHANNEL", EXIT_TYPE_CHANNEL)
        .Event("InitSuccEvent", &Self::InitSuccEvent)
        .Event("InitFailureEvent", &Self::InitFailureEvent)
        .Event("LoginSuccEvent", &Self::LoginSuccEvent)
        .Event("LoginFailureEvent", &Self::LoginFailureEvent)
        .Event("LogoutEvent", &Self::LogoutEvent)
        .Event("PaySuccEvent", &Self::PaySuccEvent)
        .Event("PayFailureEvent", &Self::PayFailureEvent)
        .Event("GameExitEvent", &Self::GameExitEvent)
        .Event("ChannelExitEvent", &Self::ChannelExitEvent)
        .Event("GetPushTokenEvent", &Self::GetPushTokenEvent)
        .Event("CompatCallbackEvent", &Self::CompatCallbackEvent)
        .Event("BackKeyEvent", &Self::BackKeyEvent)
        .Event("PRULCallbackEvent", &Self::PRULCallbackEvent)
        .Method("onTalvikMessageCallback", &Self::onTalvikMessageCallback);
}

void ZazizoZirCallback::onTalvikMessageCallback(const std::string& text) {
    const std::optional<Json> message = Json::TryParse(text);
    if (!message || !message->IsObject()) {
        // The text may hold a token, so it stays out of the log.
        Log::Error("An SDK message of {} bytes is not a JSON object", text.size());
        return;
    }
    // Missing codes read as 0, and 0 is also CODE_SUCC. A message with action_code 2 and no
    // result_code thus counts as a successful login, while an empty object gives action 0, which
    // matches no case and raises nothing. A code that is no integer throws out of this method.
    const CallbackMsgVo head(*message);
    if (head.result_code == CODE_SUCC) {
        RaiseSuccess(head.action_code, *message);
    } else {
        RaiseFailure(head.action_code, *message);
    }
}

void ZazizoZirCallback::RaiseSuccess(int action, const Json& message) {
    // The numbers come from ActionCode, which counts up from INIT = 1, so PAY is 4 and PURL is 9.
    // They are shared with the SDK, so a new action belongs at the end of the enum.
    switch (action) {
        case INIT: return InitSuccEvent.Emit();
        case LOGIN: return RaiseLogin(message);
        case LOGOUT: return LogoutEvent.Emit();
        case PAY: return PaySuccEvent.Emit();
        case EXIT: return RaiseExit(message);
        case PUSH: return GetPushTokenEvent.Emit(PushToken(message).push_token);
        case COMPAT_CALLBACK: return CompatCallbackEvent.Emit(CompatCallbackVo(message).campat_callback_key);
        case BACK: return BackKeyEvent.Emit();
        case PURL: return PRULCallbackEvent.Emit(PInfoMsgVo(message).infoMsg);
        default: return;
    }
}

void ZazizoZirCallback::RaiseFailure(int action, const Json& message) {
    // The error fields are read inside the lambda, so an action without a failure event never
    // touches them and cannot throw over a bad error_code.
    const auto raise = [&](const FailureEvent& event) {
        const ErrorMsgVo error(message);
        event.Emit(error.error_code, error.error_msg);
    };
    switch (action) {
        case INIT: return raise(InitFailureEvent);
        case LOGIN: return raise(LoginFailureEvent);
        case PAY: return raise(PayFailureEvent);
        // A failed logout, exit or push request ends here as well, without an event.
        default: return;
    }
}

void ZazizoZirCallback::RaiseLogin(const Json& message) {
    const LoginUserInfoVo user(message);
    // Subscribers run before the log line is written. The token goes to them but is left out of
    // the log.
    LoginSuccEvent.Emit(user.union_id, user.token, user.account, user.specialSign);
    Log::Info("SDK login: union_id = {}, account = {}, specialSign = {}", user.union_id, user.account,
              user.specialSign);
}

void ZazizoZirCallback::RaiseExit(const Json& message) {
    // A missing exit_type reads as 0, which matches neither kind, so no event is raised.
    const int exitType = ExitMsgVo(message).exit_type;
    if (exitType == EXIT_TYPE_GAME) GameExitEvent.Emit();
    if (exitType == EXIT_TYPE_CHANNEL) ChannelExitEvent.Emit();
}

}  // namespace lumora
