#pragma once

#include <string>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/services/Service.h"

namespace engine {

/// The events of a voice-chat SDK: push-to-talk messages and voice rooms. They are raised on the main thread,
/// and a result of 0 is success.
class VoiceChat : public Service<VoiceChat> {
public:
    static constexpr const char* ServiceName = "voice chat";

    virtual ~VoiceChat() = default;

    virtual void SetAppVersion(const std::string& version) = 0;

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
