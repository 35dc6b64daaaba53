/*
 * Feeds the splitter a byte stream in pieces and checks which frames come out. A server frame
 * starts with seven bytes: a four-byte length that counts the whole frame, a two-byte command and
 * one more byte. The splitter keeps an unfinished frame until the next call and hands on a
 * finished one as an accepted or a refused command. The last test covers the queue that carries
 * messages between two threads.
 */
#include "client/core/net/FrameSplitter.h"

#include <gmock/gmock.h>

#include <thread>

#include "client/core/net/SequenceMsg.h"
#include "engine/device/SystemInfo.h"
#include "standins/server/GameServer.h"

namespace lumora {
namespace {

using standin::ServerFrame;
using namespace std::string_literals;

struct Recorder {
    std::vector<std::string> seen;
    // Both callbacks hold this, so a Recorder must stay where it was made.
    FrameSplitter splitter{
        [this](int command, const std::string& body) { seen.push_back(fmt::format("{}:{}", command, body)); },
        [this](int command) { seen.push_back(fmt::format("refused {}", command)); }};
};

TEST(FrameSplitter, FindsTheSameFramesHoweverTheStreamIsCut) {
    // A refused command may even declare 2 bytes, less than its own header; the seven are skipped
    // and the stream goes on.
    const std::string shortRefused = "\0\0\0\2\0\5\0"s;
    const std::string stream = ServerFrame(1001) + ServerFrame(999, "noise") +
                               ServerFrame(65535, "a longer body of text") + shortRefused +
                               ServerFrame(1000, "z");
    const std::vector<std::string> frames = {"1001:", "refused 999", "65535:a longer body of text",
                                             "refused 5", "1000:z"};
    for (std::size_t first = 0; first <= stream.size(); ++first) {
        for (std::size_t second = first; second <= stream.size(); ++second) {
            Recorder recorder;
            recorder.splitter.SplitPackage(stream.substr(0, first));
            recorder.splitter.SplitPackage(stream.substr(first, second - first));
            recorder.splitter.SplitPackage(stream.substr(second));
            ASSERT_EQ(recorder.seen, frames) << "cut at " << first << " and " << second;
        }
    }
}

TEST(FrameSplitter, AFrameShorterThanItsHeaderEndsTheStream) {
    Recorder recorder;
    EXPECT_THROW(recorder.splitter.SplitPackage(ServerFrame(1001) + "\0\0\0\6\x03\xE9\0"s), engine::Error);
    EXPECT_THAT(recorder.seen, testing::ElementsAre("1001:"));
}

TEST(FrameSplitter, MemoryFollowsTheBytesReceivedNotTheDeclaredLength) {
    Recorder recorder;
    // Declares 4294967295 bytes and brings 1007; a buffer reserved by the declared length would
    // break the limit below.
    const std::string start = "\xFF\xFF\xFF\xFF\x03\xE9\0"s + std::string(1000, 'x');
    const std::size_t before = engine::SystemInfo::UsedHeapBytes();
    recorder.splitter.SplitPackage(start);
    EXPECT_LT(engine::SystemInfo::UsedHeapBytes(), before + 100'000);
    EXPECT_THAT(recorder.seen, testing::IsEmpty());
}

TEST(SequenceMsg, HandsEveryMessageFromOneThreadToAnotherInOrder) {
    constexpr int count = 200'000;
    SequenceMsg queue;
    const std::jthread producer([&] {
        for (int number = 0; number < count; ++number) queue.Add({number, nullptr});
    });
    // An empty Pop means that nothing has come yet, so only a message moves the count on.
    for (int expected = 0; expected < count;) {
        if (const auto message = queue.Pop()) {
            ASSERT_EQ(message->cmd, expected++);
        }
    }
    EXPECT_FALSE(queue.Pop());
}

}  // namespace
}  // namespace lumora
