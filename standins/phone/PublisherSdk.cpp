/*
 * Plays the publisher's Java bridge. Each call of the game is first shown to onCall through
 * Observe; those that expect a reply then get one from Answer, as a JSON message to a scene
 * object. Calls of setRoleData, scan and talvikInvokeMethod are only observed.
 */
#include "standins/phone/PublisherSdk.h"

#include <random>

#include "engine/base/Hashes.h"
#include "engine/base/Log.h"

namespace standin {

using namespace engine;

namespace {

constexpr int ExitByGame = 1;

// The login and push tokens are made anew for each object, so they must not be expected to stay
// the same between runs.
std::string MakeUpToken() {
    return Md5Hex(std::to_string(std::random_device()()));
}

}  // namespace

PublisherSdk::PublisherSdk(StandInJava& java) : token(MakeUpToken()), pushToken(MakeUpToken()) {
    StandInObject& bridge = java.Class("com.talvik.corvaplugins.ZazizoZirBridge");

    for (const auto& [method, action] : {std::pair("init", Action::Init), std::pair("pay", Action::Pay)}) {
        bridge.Method(method, [this, method, action](const Arguments& arguments) {
            Observe(method, arguments.Text(0));
            Answer(method, action);
        });
    }
    for (const char* method : {"setRoleData", "scan"}) {
        bridge.Method(method,
                      [this, method](const Arguments& arguments) { Observe(method, arguments.Text(0)); });
    }
    const auto answerWith = [&](const char* method, Action action, const std::function<Json()>& record) {
        // The record is built at the time of the call, after Observe, so changes to unionId or
        // account show in the next login.
        bridge.Method(method, [this, method, action, record] {
            Observe(method);
            Answer(method, action, record());
        });
    };
    answerWith("login", Action::Login, [this] {
        return Json::Object({{"union_id", unionId}, {"token", token}, {"account", account}});
    });
    answerWith("logout", Action::Logout, [] { return Json(); });
    answerWith("exit", Action::Exit, [] { return Json::Object({{"exit_type", ExitByGame}}); });
    answerWith("getPushToken", Action::Push, [this] { return Json::Object({{"push_token", pushToken}}); });

    bridge.Method("talvikInvokeMethod", [this](const Arguments& arguments) {
        Log::Info("SDK event {} {}", arguments.Text(0), arguments.Text(1));
        // Reports the event under its own name, the first argument, rather than as
        // talvikInvokeMethod.
        Observe(arguments.Text(0), arguments.Text(1));
    });
}

void PublisherSdk::PressBackKey() const {
    Answer("back", Action::Back);
}

void PublisherSdk::Observe(const std::string& method, const std::string& text) const {
    if (onCall) onCall(method, text);
}

void PublisherSdk::Answer(const std::string& method, Action action, const Json& record) const {
    // Failures are looked up by method name. An entry for "login" gives result_code 1 with its
    // error code and text, and leaves out the account record; without it the code is 0 and the
    // record's members are added.
    const auto failure = failures.find(method);
    const bool fails = failure != failures.end();
    Json message = Json::Object({{"action_code", static_cast<int>(action)}, {"result_code", fails ? 1 : 0}});
    if (fails) {
        message.Set("error_code", failure->second.code);
        message.Set("error_msg", failure->second.text);
    } else {
        for (const auto& [key, value] : record.Members()) message.Set(key, value);
    }
    Java::SendMessage("ZazizoZirCallback", "onTalvikMessageCallback", message.Dump());
}

}  // namespace standin
