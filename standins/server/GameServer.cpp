/*
 * Runs a small game server on one thread, with a list of connected players that only this thread
 * touches. Each round of Serve waits for traffic, accepts newcomers and attends to each player: it
 * receives bytes, answers the complete frames and sends what the socket takes. Answers are only
 * appended to a player's outgoing text, so a chat line can be queued for others and leave when
 * their turn comes. An error while attending to a player drops that player alone.
 */
#include "standins/server/GameServer.h"

#include <poll.h>

#include <array>

#include "engine/base/BigEndian.h"
#include "engine/base/Log.h"

namespace standin {
namespace {

using engine::AddressFamily;
using engine::Error;
using engine::FromBigEndian;
using engine::TcpSocket;
using engine::ToBigEndian;

constexpr std::size_t requestHeaderSize = 6;
constexpr std::size_t answerHeaderSize = 7;
constexpr std::size_t largestBacklog = 32 << 20;
constexpr std::size_t readSize = 64 << 10;
constexpr int stopCheckMilliseconds = 20;
constexpr int freePortTries = 10;

// The length is a signed 16-bit number, so 0x8000 and above read as negative and are refused.
std::string_view ReadText(std::string_view body) {
    const auto count = FromBigEndian<std::int16_t>(body);
    if (count < 0) throw Error("a text is too long");
    return engine::BytesAt(body, sizeof count, static_cast<std::size_t>(count));
}

std::string Text(std::string_view text) {
    return ToBigEndian(static_cast<std::uint16_t>(text.size())).append(text);
}

TcpSocket Listener(AddressFamily family, int port) {
    TcpSocket socket(family);
    socket.Listen({family, family == AddressFamily::Ipv6 ? "::1" : "127.0.0.1"}, port);
    return socket;
}

}  // namespace

// The length counts the whole frame, itself included. An echo of "hi" has length 9: four bytes of
// length, two of command, one of flag and two of body.
std::string ServerFrame(std::uint16_t command, std::string_view body) {
    const auto length = static_cast<std::uint32_t>(answerHeaderSize + body.size());
    const std::uint8_t flag = 0;
    return ToBigEndian(length).append(ToBigEndian(command)).append(ToBigEndian(flag)).append(body);
}

GameServer::GameServer(int port) {
    // Must finish before the thread starts, since the listeners and the port are used without a
    // lock.
    Listen(port);
    thread = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
}

void GameServer::Listen(int wantedPort) {
    // A port that is free for IPv4 may be taken for IPv6; then another one is tried.
    for (int triesLeft = wantedPort == 0 ? freePortTries : 1; triesLeft > 0; --triesLeft) {
        // Gives up the previous try's IPv4 port before asking for another.
        listeners.clear();
        port = listeners.emplace_back(Listener(AddressFamily::Ipv4, wantedPort)).LocalPort();
        try {
            listeners.push_back(Listener(AddressFamily::Ipv6, port));
            return;
        } catch (const Error& failure) {
            if (triesLeft == 1) engine::Log::Warning("the game server has only IPv4: {}", failure.what());
        }
    }
}

void GameServer::Serve(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        WaitForTraffic();
        for (TcpSocket& listener : listeners) {
            while (auto socket = listener.Accept()) players.push_back({std::move(*socket)});
        }
        for (auto player = players.begin(); player != players.end();) {
            player = Attend(*player) ? std::next(player) : players.erase(player);
        }
    }
}

void GameServer::WaitForTraffic() const {
    std::vector<pollfd> sockets;
    for (const TcpSocket& listener : listeners) sockets.push_back({listener.Descriptor(), POLLIN, 0});
    for (const Player& player : players) {
        // An idle socket is nearly always writable, so asking for POLLOUT with nothing to send
        // would make poll return at once and the loop spin.
        const short events = player.outgoing.empty() ? POLLIN : POLLIN | POLLOUT;
        sockets.push_back({player.socket.Descriptor(), events, 0});
    }
    ::poll(sockets.data(), sockets.size(), stopCheckMilliseconds);
}

bool GameServer::Attend(Player& player) {
    try {
        std::array<char, readSize> buffer;
        const auto bytes = player.socket.Receive(buffer);
        if (!bytes) return false;
        player.incoming += *bytes;
        AnswerFrames(player);
        if (!player.outgoing.empty()) player.outgoing.erase(0, player.socket.SendSome(player.outgoing));
        // Catches both a player who does not read and a frame too long to complete: 32 MiB for the
        // two texts together.
        if (player.incoming.size() + player.outgoing.size() > largestBacklog)
            throw Error("too much is waiting");
        return true;
    } catch (const Error& failure) {
        engine::Log::Info("the game server drops a player: {}", failure.what());
        return false;
    }
}

void GameServer::AnswerFrames(Player& player) {
    // This view points into the incoming text, which must stay unchanged until the loop ends. With
    // 20 bytes holding frames of 8 and 9, both are answered, 17 bytes are erased and 3 wait for
    // more.
    std::string_view rest = player.incoming;
    while (rest.size() >= requestHeaderSize) {
        const auto length = FromBigEndian<std::uint32_t>(rest);
        if (length < requestHeaderSize) throw Error("a frame declares only {} bytes", length);
        if (length > rest.size()) break;
        const auto command = FromBigEndian<std::uint16_t>(rest, sizeof length);
        Answer(player, command, rest.substr(requestHeaderSize, length - requestHeaderSize));
        rest.remove_prefix(length);
    }
    player.incoming.erase(0, player.incoming.size() - rest.size());
}

// Unknown commands are ignored. An empty name marks a player as not logged in, hence the refusal
// of empty names; a repeated login renames the player and gives a new id.
void GameServer::Answer(Player& player, std::uint16_t command, std::string_view body) {
    if (command == Login) {
        player.name = ReadText(body);
        if (player.name.empty()) throw Error("a login has no name");
        player.outgoing += ServerFrame(Login, ToBigEndian(nextPlayerId++) + Text(player.name));
    } else if (command == Echo) {
        player.outgoing += ServerFrame(Echo, body);
    } else if (command == Chat) {
        if (player.name.empty()) throw Error("a chat line came before the login");
        const std::string line = ServerFrame(Chat, Text(player.name) + Text(ReadText(body)));
        // The sender is among the listeners and gets the line back.
        for (Player& listener : players) {
            if (!listener.name.empty()) listener.outgoing += line;
        }
    }
}

}  // namespace standin
