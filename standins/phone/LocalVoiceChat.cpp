/*
 * Imitates a voice server with a map from file ids to messages. Operations do their work at once
 * through Attempt, which turns the outcome into a result code, and then raise their event through
 * the frame loop.
 */
#include "standins/phone/LocalVoiceChat.h"

#include "engine/base/Files.h"
#include "engine/base/Hashes.h"
#include "engine/scene/FrameLoop.h"

namespace standin {

using namespace engine;

namespace {

// Only the event decides the types, so arguments such as "" convert to them. The event is held by
// reference and must outlive the posted call, while the values are copied.
template <class... Values>
void RaiseLater(const Signal<Values...>& event, std::type_identity_t<Values>... values) {
    FrameLoop::Post([&event, values...] { event.Emit(values...); });
}

}  // namespace

// Exceptions become a result code here, such as those for an unreadable file or an id that at()
// does not find.
int LocalVoiceChat::Attempt(const std::function<void()>& work) const {
    if (isOffline) return Failed;
    try {
        work();
        return 0;
    } catch (const std::exception&) {
        return Failed;
    }
}

void LocalVoiceChat::Upload(const std::string& path) {
    std::string fileId;
    const int result = Attempt([&] {
        const std::string message = ReadFile(path);
        // The id comes from the content, so equal messages share one entry.
        fileId = Md5Hex(message);
        messagesById[fileId] = message;
    });
    RaiseLater(uploaded, result, path, fileId);
}

void LocalVoiceChat::Download(const std::string& fileId, const std::string& path) {
    RaiseLater(downloaded, Attempt([&] { ReplaceFile(path, messagesById.at(fileId)); }), path, fileId);
}

void LocalVoiceChat::Play(const std::string& path) {
    RaiseLater(played, Attempt([&] { ReadFile(path); }), path);
}

void LocalVoiceChat::Recognize(const std::string& fileId) {
    std::string words;
    const int result = Attempt([&] { words = messagesById.at(fileId); });
    RaiseLater(recognized, result, fileId, words);
}

void LocalVoiceChat::Translate(const std::string& text) {
    RaiseLater(translated, Attempt(), isOffline ? "" : text);
}

void LocalVoiceChat::EnterRoom(const std::string& /*room*/) {
    RaiseLater(roomEntered, Attempt(), isOffline ? "The voice server cannot be reached" : "");
    if (!isOffline) RaiseLater(membersChanged, MemberEntered, 1, {memberId});
}

void LocalVoiceChat::ExitRoom() {
    RaiseLater(roomLeft);
}

}  // namespace standin
