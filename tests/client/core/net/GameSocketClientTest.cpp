#include "client/core/net/GameSocketClient.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>

#include "client/core/net/ByteArrayHelper.h"
#include "engine/device/Preferences.h"
#include "standins/server/GameServer.h"
#include "tests/support/OpenDescriptors.h"
#include "tests/support/TestScene.h"
#include "tests/support/names/SilentNames.h"

namespace lumora {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using engine::TcpSocket;
using standin::GameServer;
using standin::ServerFrame;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A client that notes what its callbacks get.
struct Player {
    Player() {
        client.SetCallBackFunc(
            [this](GameSocketClient::ErrorCode code, const std::string& text) {
                codes.push_back(static_cast<int>(code));
                lastText = text;
            },
            [this](int command, const std::shared_ptr<ByteBuffer>& body) {
                // NowBuff holds the body only while its callback runs; the tests look for null
                // after it.
                EXPECT_EQ(GameSocketClient::NowBuff, body);
                messages.push_back(fmt::format("{}:{}", command, body ? body->GetM_data() : "nil"));
                if (afterMessage) afterMessage();
            });
    }

    void Send(std::uint32_t command, const std::string& text) {
        const auto body = std::make_shared<ByteBuffer>();
        body->WriteString(text);
        client.SendMessage(command, body);
    }

    // Pumps the client until both lists are long enough. One updateMSG may deliver more than was
    // asked for, and the deadline turns a missing message into a failure instead of a hang.
    void UpdateUntil(std::size_t codeCount, std::size_t messageCount) {
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        for (; codes.size() < codeCount || messages.size() < messageCount; std::this_thread::sleep_for(1ms)) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            client.updateMSG();
        }
    }

    /// Everything that the peer sent before it closed is queued by then, and nothing is delivered.
    void WaitUntilLost() const {
        while (client.isConnect()) std::this_thread::sleep_for(1ms);
    }

    GameSocketClient client;
    std::vector<int> codes;
    std::string lastText;
    std::vector<std::string> messages;
    std::function<void()> afterMessage;
};

// Waits with no time limit for data, a close or, on a listener, a connection, so the Receive or
// Accept that follows finds something.
void WaitUntilReadable(const TcpSocket& socket) {
    pollfd wanted{socket.Descriptor(), POLLIN, 0};
    ::poll(&wanted, 1, -1);
}

std::string ReadUntilClosed(TcpSocket& socket) {
    std::string all;
    std::string buffer(1 << 16, '\0');
    for (WaitUntilReadable(socket); const auto bytes = socket.Receive(buffer); WaitUntilReadable(socket))
        all += *bytes;
    return all;
}

/// The test itself plays the server.
class GameSocketClientTest : public testing::Test {
protected:
    GameSocketClientTest() {
        listener.Listen(engine::IpAddress{engine::AddressFamily::Ipv4, "127.0.0.1"}, 0);
    }

    // The connect succeeds before Accept is called, because the system completes connections to a
    // listening socket by itself. The code 0 is taken out of the list, so tests see only what
    // comes after.
    TcpSocket Connect(Player& who) {
        who.client.connect("127.0.0.1", listener.LocalPort());
        EXPECT_THAT(std::exchange(who.codes, {}), ElementsAre(0));
        WaitUntilReadable(listener);
        return listener.Accept().value();
    }

    engine::TestScene scene;
    TcpSocket listener{engine::AddressFamily::Ipv4};
    Player player;
};

TEST_F(GameSocketClientTest, PlayersMeetOnTheStandInServerOverBothFamilies) {
    const GameServer server;
    Player other;
    player.client.connect("127.0.0.1", server.Port());
    other.client.connect("::1", server.Port());
    player.Send(GameServer::Login, "Ada");
    // Ada's answer is awaited before Bo logs in, so that she gets number 1 and he gets 2, and so
    // that she is there to hear his line.
    player.UpdateUntil(1, 1);
    other.Send(GameServer::Login, "Bo");
    other.client.SendMessage(GameServer::Echo, nullptr);
    other.Send(GameServer::Chat, "hi");
    other.UpdateUntil(1, 3);
    player.UpdateUntil(1, 2);

    const std::string line = "1003:\0\2Bo\0\2hi"s;
    EXPECT_THAT(player.messages, ElementsAre("1001:\0\x20\0\0\0\0\0\1\0\3Ada"s, line));
    EXPECT_THAT(other.messages, ElementsAre("1001:\0\x20\0\0\0\0\0\2\0\2Bo"s, "1002:nil", line));
    EXPECT_THAT(other.codes, ElementsAre(0));
    EXPECT_EQ(GameSocketClient::NowBuff, nullptr);
}

TEST_F(GameSocketClientTest, AConnectionThatFailsIsACodeNotAnError) {
    const int port = listener.LocalPort();
    listener.Shutdown();
    player.client.connect("127.0.0.1", port);
    player.client.connect("127.0.0.1", 70000);
    player.client.connect("", port);
    EXPECT_NE(player.lastText, "");

    const auto body = std::make_shared<ByteBuffer>();
    // With no connection the send gives code 11, and the body is closed all the same, so a caller
    // can't use it again.
    player.client.SendMessage(1001, body);
    EXPECT_THAT(player.codes, ElementsAre(1, 2, 2, 11));
    EXPECT_THROW(body->GetSize(), engine::Error);
}

TEST_F(GameSocketClientTest, ANameThatNoServerAnswersHoldsTheGameNoLongerThanAConnectMay) {
    using Clock = std::chrono::steady_clock;
    // A game that tries again at once: both tries end while the one look-up that they share goes on.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        const Clock::time_point began = Clock::now();
        player.client.connect(engine::SilentHost, listener.LocalPort());
        const Clock::duration held = Clock::now() - began;
        // About three seconds is all that a connect may hold the game, and the time spent on an
        // unanswered look-up counts towards it.
        EXPECT_GE(held, 2900ms);
        EXPECT_LT(held, 3500ms);
        EXPECT_EQ(engine::SilentLookUpsUnderway(), 1);
        EXPECT_THAT(std::exchange(player.codes, {}), ElementsAre(2));
        EXPECT_THAT(player.lastText, HasSubstr("did not resolve in time"));
    }

    // A name of its own, which no try before has been waiting for.
    const Clock::time_point began = Clock::now();
    EXPECT_THAT([] { GameSocketClient::GetIP(fmt::format("other.{}", engine::SilentHost)); },
                testing::ThrowsMessage<engine::Error>(HasSubstr("did not resolve in time")));
    EXPECT_LT(Clock::now() - began, 3500ms);
    EXPECT_EQ(GameSocketClient::GetIP("::1").text, "::1");
}

TEST_F(GameSocketClientTest, ACloseAtAnyOffsetGivesTheWholeFramesAndOneCode) {
    const std::string first = ServerFrame(1001, "ab");
    const std::string stream = first + ServerFrame(1002, "c");
    for (std::size_t offset = 0; offset <= stream.size(); ++offset) {
        SCOPED_TRACE(offset);
        Player cut;
        // The accepted socket is a temporary, so it closes as soon as the bytes are sent.
        Connect(cut).Send(stream.substr(0, offset));
        // The first frame has 9 bytes and the stream 17: a cut at 8 gives no frame, one at 9 to 16
        // gives one, and 17 gives both.
        const std::size_t wholeFrames = (offset >= first.size()) + (offset == stream.size());
        cut.UpdateUntil(1, wholeFrames);
        cut.client.updateMSG();
        EXPECT_THAT(cut.codes, ElementsAre(6));
        EXPECT_EQ(cut.messages.size(), wholeFrames);
        EXPECT_FALSE(cut.client.isConnect());
    }
}

TEST_F(GameSocketClientTest, ARefusedCommandIsSkippedAndAShortFrameEndsTheConnection) {
    TcpSocket peer = Connect(player);
    peer.Send(ServerFrame(999, "noise") + ServerFrame(1001));
    player.UpdateUntil(1, 1);
    EXPECT_EQ(player.lastText, "999");

    // The length 6 is less than the seven-byte header, so where the next frame starts is unknown
    // and 1002 is never delivered.
    peer.Send("\0\0\0\6\x03\xE9\0"s + ServerFrame(1002));
    player.UpdateUntil(2, 1);
    EXPECT_THAT(player.codes, ElementsAre(8, 7));
    EXPECT_THAT(player.messages, ElementsAre("1001:nil"));
}

TEST_F(GameSocketClientTest, ALongFrameIsSentWholeAndABreakWhileSendingIsCode12) {
    // 400 texts of 65537 bytes, lengths included, make about 26 MB, so much that the send needs
    // the peer to read while it is still going on.
    const auto longBody = [] {
        auto body = std::make_shared<ByteBuffer>();
        for (int text = 0; text < 400; ++text) body->WriteString(std::string(65535, static_cast<char>(text)));
        return body;
    };
    TcpSocket reader = Connect(player);
    auto received = std::async(std::launch::async, [&] { return ReadUntilClosed(reader); });
    player.client.SendMessage(1001, longBody());
    player.client.Closed();
    // The first six bytes are left out: the client fills them with length and command, which the
    // fresh body does not have.
    EXPECT_TRUE(received.get().substr(6) == longBody()->ToBytes().substr(6));

    const std::jthread quitter([peer = Connect(player)]() mutable {
        // Closing once the first bytes are in breaks the connection in the middle of the send,
        // which is then not counted by sendNum.
        WaitUntilReadable(peer);
        const TcpSocket closing = std::move(peer);
    });
    player.client.SendMessage(1001, longBody());
    EXPECT_THAT(player.codes, ElementsAre(12));
    EXPECT_EQ(player.client.sendNum(), 1);
}

TEST_F(GameSocketClientTest, AServerThatStopsReadingEndsTheConnectionRatherThanHoldingTheGame) {
    // The server holds the connection far longer than a send may block, and then reads what came.
    TcpSocket peer = Connect(player);
    std::promise<void> senderReturned;
    auto server = std::async(std::launch::async, [&peer, returned = senderReturned.get_future()] {
        // Reads only after the sender has given up. If that takes over 20 s, hanging up frees the
        // sender and the empty result fails the test.
        if (returned.wait_for(20s) == std::future_status::ready) return std::optional(ReadUntilClosed(peer));
        const TcpSocket hangingUp = std::move(peer);
        return std::optional<std::string>();
    });
    const std::string text(60000, 'x');
    int sends = 0;
    while (player.codes.empty() && sends < 10000) {
        player.Send(1001, text);
        ++sends;
    }
    senderReturned.set_value();
    const std::optional<std::string> received = server.get();
    ASSERT_TRUE(received) << "the send waited until the server hung up";
    EXPECT_THAT(player.codes, ElementsAre(12));
    EXPECT_FALSE(player.client.isConnect());
    EXPECT_EQ(player.client.sendNum(), sends - 1);

    // Whole frames, and at most the start of the one that did not go.
    const std::string frame = "\0\0\xEA\x68\x03\xE9\xEA\x60"s + text;
    EXPECT_GE(received->size(), (sends - 1) * frame.size());
    EXPECT_LT(received->size(), sends * frame.size());
    for (std::size_t offset = 0; offset < received->size(); offset += frame.size()) {
        ASSERT_EQ(received->compare(offset, frame.size(), frame, 0, received->size() - offset), 0) << offset;
    }

    player.Send(1001, "later");
    EXPECT_THAT(player.codes, ElementsAre(12, 11));
}

TEST_F(GameSocketClientTest, TheRepeatCountSparesEmptyRequestsAndCommand10000) {
    const std::string request = "00 00 00 09 03 E9 00 01 61 ";
    const std::string spared = "00 00 00 09 27 10 00 01 62 00 00 00 06 03 EA ";
    const std::pair<int, std::string> cases[] = {{1, request}, {3, request + request + request}, {0, ""}};
    for (const auto& [count, repeated] : cases) {
        engine::Preferences::SetInt("RepeatSendSocketMessageTimes", count);
        Player repeater;
        TcpSocket peer = Connect(repeater);
        repeater.Send(1001, "a");
        // Only the low 16 bits of the command are sent, so this is 10000, 27 10 in hex. Like the
        // empty request after it, it goes out once whatever the count, even for 0.
        repeater.Send(0x10000 + 10000, "b");
        repeater.client.SendMessage(1002, std::make_shared<ByteBuffer>());
        repeater.client.Closed();
        EXPECT_EQ(ByteArrayHelper::ByteToString(ReadUntilClosed(peer)), repeated + spared);
    }
}

TEST_F(GameSocketClientTest, ABurstIsSpreadOverFramesAndSurvivesAFailingCallback) {
    std::string burst;
    for (int count = 0; count < 250; ++count) burst += ServerFrame(1001, "x");
    Connect(player).Send(burst);
    player.WaitUntilLost();

    // Each message takes 1.5 ms of game time. 66 make 99 ms and 67 make 100.5, so the update stops
    // at the first message that reaches a tenth of a second.
    player.afterMessage = [] { engine::Time::Advance(0.0015); };
    player.client.updateMSG();
    EXPECT_EQ(player.messages.size(), 67u);

    player.afterMessage = [] { throw engine::Error("a script failed"); };
    EXPECT_THROW(player.client.updateMSG(), engine::Error);
    EXPECT_EQ(GameSocketClient::NowBuff, nullptr);

    // A whole second passes in one message, yet the update still delivers that one: the failed
    // message was number 68, this is 69.
    player.afterMessage = [] { engine::Time::Advance(1); };
    player.client.updateMSG();
    EXPECT_EQ(player.messages.size(), 69u);
}

TEST_F(GameSocketClientTest, ANewConnectionHearsNothingOfTheOldOne) {
    // Leaves a whole frame undelivered, a part of another behind it and a loss unreported; the new
    // connection must show nothing of the three.
    Connect(player).Send(ServerFrame(1001) + ServerFrame(1002, "cut short").substr(0, 9));
    player.WaitUntilLost();

    TcpSocket peer = Connect(player);
    peer.Send(ServerFrame(1003));
    player.UpdateUntil(0, 1);
    player.client.dispatchMsgByLua(1004, "61 62");
    player.client.Closed();
    player.client.updateMSG();
    EXPECT_THAT(player.messages, ElementsAre("1003:nil", "1004:ab"));
    EXPECT_THAT(player.codes, IsEmpty());
}

TEST_F(GameSocketClientTest, LeavesNoSocketOpenAfterAConnectThatTimesOutOrAConnectionThatIsLost) {
    // Taken after the fixture opened its listener, which therefore does not count as left open.
    const std::vector<std::string> before = engine::OpenDescriptors();
    {
        // A listener that never accepts and has one connection waiting already lets the next one time out.
        const int full = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        ASSERT_EQ(::bind(full, reinterpret_cast<sockaddr*>(&address), size), 0);
        ASSERT_EQ(::listen(full, 0), 0);
        ::getsockname(full, reinterpret_cast<sockaddr*>(&address), &size);
        TcpSocket waiting{engine::AddressFamily::Ipv4};
        ASSERT_TRUE(waiting.Connect(engine::IpAddress{engine::AddressFamily::Ipv4, "127.0.0.1"},
                                    ntohs(address.sin_port), 1s));
        player.client.connect("127.0.0.1", ntohs(address.sin_port));
        EXPECT_THAT(std::exchange(player.codes, {}), ElementsAre(1));
        ::close(full);

        Connect(player);
        player.WaitUntilLost();
        player.UpdateUntil(1, 0);
        EXPECT_THAT(player.codes, ElementsAre(6));
        player.client.Closed();
    }
    EXPECT_THAT(engine::DescriptorsOpenedSince(before), IsEmpty());
}

}  // namespace
}  // namespace lumora
