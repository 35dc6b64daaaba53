#pragma once

#include <map>
#include <string>

#include "engine/services/VoiceChat.h"

namespace standin {

/// A voice-chat SDK whose server is this object and whose rooms hold only the caller. There is no sound: a
/// message is a file that holds its own words. Each operation raises its event on a later frame.
class LocalVoiceChat : public engine::VoiceChat {
public:
    static constexpr int Failed = 1;
    static constexpr int MemberEntered = 1;

    std::string appVersion;
    /// The caller's id, the one member of every room.
    std::string memberId = "me";
    /// Makes every operation fail.
    bool isOffline = false;

    void SetAppVersion(const std::string& version) override { appVersion = version; }

    void Upload(const std::string& path) override;
    void Download(const std::string& fileId, const std::string& path) override;
    void Play(const std::string& path) override;
    void Recognize(const std::string& fileId) override;
    /// Knows only one language, so the text comes back as it is.
    void Translate(const std::string& text) override;
    void EnterRoom(const std::string& room) override;
    void ExitRoom() override;

private:
    /// Runs `work` and returns the result code for how it went.
    int Attempt(const std::function<void()>& work = [] {}) const;

    std::map<std::string, std::string> messagesById;
};

}  // namespace standin
