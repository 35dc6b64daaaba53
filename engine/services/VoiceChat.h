#pragma once

#include <string>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/services/Service.h"

namespace engine {

/// A voice-chat SDK: push-to-talk messages and voice rooms. Each operation answers through its event, on the
/// main thread and on a later frame; a result of 0 is success.
class VoiceChat : public Service<VoiceChat> {
public:
    static constexpr const char* ServiceName = "voice chat";

    virtual ~VoiceChat() = default;

    virtual void SetAppVersion(const std::string& version) = 0;

    /// Sends the recorded message at `path` to the voice server, which gives it a file id.
    virtual void Upload(const std::string& path) = 0;
    /// Fetches the message with that id into `path`.
    virtual void Download(const std::string& fileId, const std::string& path) = 0;
    virtual void Play(const std::string& path) = 0;
    /// Turns the uploaded message with that id into words.
    virtual void Recognize(const std::string& fileId) = 0;
    virtual void Translate(const std::string& text) = 0;
    /// Once in, the room's members come through `membersChanged` as they change.
    virtual void EnterRoom(const std::string& room) = 0;
    virtual void ExitRoom() = 0;

    Signal<int, std::string, std::string> uploaded;    ///< Result, file path, file id.
    Signal<int, std::string, std::string> downloaded;  ///< Result, file path, file id.
    Signal<int, std::string> played;                   ///< Result, file path.
    Signal<int, std::string, std::string> recognized;  ///< Result, file id, the words.
    Signal<int, std::string> translated;               ///< Result, the translation.
    Signal<int, std::string> roomEntered;              ///< Result, error text.
    Signal<> roomLeft;
    Signal<int, int, std::vector<std::string>> membersChanged;  ///< Event id, count, member ids.
};

}  // namespace engine
