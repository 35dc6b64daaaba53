#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/base/Json.h"
#include "standins/phone/StandInJava.h"

namespace standin {

/// The publisher's account and payment SDK. It has one player, who agrees to everything, and answers with
/// messages to the scene object "ZazizoZirCallback" on a later frame.
class PublisherSdk {
public:
    struct Failure {
        int code = 1;
        std::string text;
    };

    explicit PublisherSdk(StandInJava& java);

    std::string unionId = "10001";
    std::string account = "Traveller";
    std::string token;  ///< Made up anew for each run, as is the next.
    std::string pushToken;

    /// By Java method, such as "init", "login" or "pay": the ones listed answer with their failure.
    std::map<std::string, Failure> failures;
    /// Sees each call. A named event comes as its name and its text.
    std::function<void(const std::string& method, const std::string& text)> onCall;

    void PressBackKey() const;

private:
    enum class Action { Init = 1, Login, Logout, Pay, Exit, Push, Back = 8 };

    void Observe(const std::string& method, const std::string& text = {}) const;
    void Answer(const std::string& method, Action action, const engine::Json& record = {}) const;
};

}  // namespace standin
