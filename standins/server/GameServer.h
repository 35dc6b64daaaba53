#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/net/TcpSocket.h"

namespace standin {

/// The smallest game server that speaks the client's frames: a login, an echo and a chat
/// (docs/game-server.md). It listens on the loopback addresses of IPv4 and, where the system has it, IPv6,
/// and serves on a thread of its own for as long as it lives. A player who breaks the protocol or stops
/// reading is dropped.
class GameServer {
public:
    enum Command : std::uint16_t { Login = 1001, Echo = 1002, Chat = 1003 };

    /// Above 2^53, so that a client that keeps ids in doubles is found out at once.
    static constexpr std::int64_t FirstPlayerId = 9'007'199'254'740'993;

    /// Port 0 takes a free one. Throws when the port is taken.
    explicit GameServer(int port = 0);

    int Port() const { return port; }

private:
    struct Player {
        engine::TcpSocket socket;
        std::string incoming;
        std::string outgoing;
        std::string name;  ///< Empty before the login.
    };

    void Listen(int wantedPort);
    void Serve(const std::stop_token& stop);
    void WaitForTraffic() const;
    bool Attend(Player& player);
    void AnswerFrames(Player& player);
    void Answer(Player& player, std::uint16_t command, std::string_view body);

    int port = 0;
    std::vector<engine::TcpSocket> listeners;
    std::list<Player> players;
    std::int64_t nextPlayerId = FirstPlayerId;
    std::jthread thread;
};

/// A frame as a server sends it.
std::string ServerFrame(std::uint16_t command, std::string_view body = {});

}  // namespace standin
