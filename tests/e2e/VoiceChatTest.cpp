/*
 * Sends one voice message through the whole chain of the chat interface: upload, download,
 * playback, recognition, translation, and a visit to a room. The Lua script drives it, as each
 * callback prints what it received and makes the next call, and the last one quits. The test then
 * compares the printed lines in order, so a result that is wrong, missing or repeated shows up at
 * its place.
 */
#include <gmock/gmock.h>

#include "engine/base/Hashes.h"
#include "engine/base/Text.h"
#include "tests/e2e/Studio.h"

namespace e2e {

using namespace engine;

namespace {

// Each answer starts the next step, as a game would chain them; the launcher has readied the manager.
constexpr const char* MainScript = R"(
function Main()
    local chat, voice = Engine.VoiceChat, VoiceChatManager.Instance
    local folder = Engine.Application.persistentDataPath
    local function report(...) print("voice " .. table.concat({...}, " ")) end
    local fileId

    voice.luaOnUploadFileComplete = function(result, path, id)
        report("uploaded", result, id)
        fileId = id
        chat.Download(id, folder .. "/copy.voice")
    end
    voice.luaOnDownloadFileComplete = function(result, path, id)
        report("downloaded", result, id, ScriptUtils.ReadFileText(path))
        chat.Play(path)
    end
    voice.luaOnPlayFileComplete = function(result, path)
        report("played", result)
        chat.Recognize(fileId)
    end
    voice.luaOnSpeechToTextComplete = function(result, id, words)
        report("recognized", result, words)
        chat.Translate(words)
    end
    voice.luaOnTranlateTextComplete = function(result, text)
        report("translated", result, text)
        chat.EnterRoom("hall")
    end
    voice.luaOnEnterRoomComplete = function(result, problem)
        report("entered", result, "[" .. problem .. "]")
    end
    voice.luaOnEndpointsUpdateInfo = function(event, count, members)
        report("members", event, count, table.concat(members, ","))
        chat.ExitRoom()
    end
    voice.luaOnExitRoomComplete = function()
        report("left")
        Engine.Application.Quit()
    end

    ScriptUtils.WriteFileText(folder .. "/message.voice", "hello")
    chat.Upload(folder .. "/message.voice")
end)";

}  // namespace

// The script replaces the studio's own Main.lua, so it has to be written before Release packs it.
TEST(VoiceChat, AGameSendsAMessageHearsItBackAndVisitsARoom) {
    Studio studio;
    studio.Write("scripts/launch/Main.lua", MainScript);
    studio.Release(1);
    // A chain that breaks off still ends, and the missing lines show where.
    std::vector<std::string> lines = Split(studio.Play({"--frames", "2000"}), '\n');
    // The client logs other lines as well, and the prefix "voice " separates the script's reports
    // from them.
    std::erase_if(lines, [](const std::string& line) { return !line.starts_with("voice "); });
    // The expected id is the MD5 of the message's bytes, so it can be worked out here without
    // asking the service.
    const std::string id = Md5Hex("hello");
    // The download line ends with the text read back from the copy, which shows that the content
    // survived the round trip. The brackets make the empty problem text visible, and the last word
    // of the members line is the joined list.
    EXPECT_THAT(lines,
                testing::ElementsAre("voice uploaded 0 " + id, "voice downloaded 0 " + id + " hello",
                                     "voice played 0", "voice recognized 0 hello", "voice translated 0 hello",
                                     "voice entered 0 []", "voice members 1 1 me", "voice left"));
}

}  // namespace e2e
