#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "client/core/net/ByteBuffer.h"
#include "client/core/net/SequenceMsg.h"
#include "engine/net/TcpSocket.h"

namespace lumora {

/// The one connection to the game server (docs/game-server.md). Call it on the main thread, where it also
/// runs its callbacks. Trouble with the connection is never thrown: the error callback gets a code.
class GameSocketClient {
public:
    static void Describe(engine::TypeBuilder<GameSocketClient>& type);

    enum class ErrorCode {
        None = -1,  ///< Like the two overflow codes, known to the scripts but never reported.
        ConnectSuccess = 0,
        ConnectFailed = 1,
        ConnectException = 2,
        ReceiveFailed = 6,
        ReceiveException = 7,
        ReceiveErrorCmd = 8,
        SendMessageFailed = 11,
        SendMessageException = 12,
        UpdateMsgOverFlow = 16,
        UpdateMsgOverFlow2 = 17,
    };

    using ErrorCallback = std::function<void(ErrorCode code, const std::string& text)>;
    using MessageCallback = std::function<void(int command, std::shared_ptr<ByteBuffer> body)>;

    /// It lasts until the process ends, across restarts.
    static const std::shared_ptr<GameSocketClient>& GetInstance();

    /// The text as an address, or the first address of that name. Throws when the name has none, or when the
    /// name server has not answered within 3 s.
    static engine::IpAddress GetIP(const std::string& host);

    /// The body that the message callback is being given; none at other times.
    static inline std::shared_ptr<ByteBuffer> NowBuff;

    GameSocketClient();
    ~GameSocketClient();

    int debug_nohandler = 0;  ///< Only the scripts use it.

    void SetCallBackFunc(ErrorCallback onError, MessageCallback onMessage);

    /// Drops the previous connection with its undelivered messages, blocks for up to 3 s, the look-up of a
    /// host name included, and reports 0, 1 or 2.
    void connect(const std::string& host, int port);
    bool isConnect() const { return connected; }

    /// Sends one frame and closes `body`. Reports 11 when not connected. A send that fails, or that has not
    /// finished within 3 s, ends the connection and reports 12.
    void SendMessage(std::uint32_t command, const std::shared_ptr<ByteBuffer>& body);

    /// Once a frame: reports the receiver's latest error (6, 7 or 8), then delivers messages for up to 0.1 s.
    void updateMSG();

    /// Delivers a message at once, as if it had been received.
    void dispatchMsgByLua(int command, const std::string& hexText);

    /// Ends the connection without a report. The callbacks and the queued messages stay.
    void Closed();

    /// Ends the connection and makes a fresh socket that is not connected.
    void resetSocket(engine::AddressFamily family);

    /// Frames sent since the process began.
    int sendNum() const { return sentFrames; }

private:
    struct Report {
        ErrorCode code;
        std::string text;
    };

    Report Connect(const std::string& host, int port);
    void ReceiveLoop(const std::stop_token& stop);
    std::optional<Report> ReceiveUntilLost(const std::stop_token& stop);
    bool SendMessageBuffer(std::uint32_t command, ByteBuffer& buffer,
                           std::chrono::steady_clock::time_point deadline);
    void Deliver(const MsgObject& message);
    void Notify(const Report& report);
    std::optional<Report> ExchangePending(std::optional<Report> report);

    const int
        _repeatMesTimes;  ///< How often each request is sent; more than once only to put a server under load.
    ErrorCallback errorcallBack;
    MessageCallback msgCallBack;
    int sentFrames = 0;

    // The receiver shares these. The socket and the array are replaced only while no receiver runs.
    std::optional<engine::TcpSocket> clientSocket;
    std::string receiveBytes;
    SequenceMsg revList;
    std::atomic<bool> connected = false;
    std::mutex nextFrameLock;
    std::optional<Report> nextFrame;  ///< A newer report replaces one that was not yet made.

    std::jthread thread;
};

}  // namespace lumora
