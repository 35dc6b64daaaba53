#include "client/core/net/GameSocketClient.h"

#include <algorithm>
#include <utility>

#include "client/core/net/ByteArrayHelper.h"
#include "client/core/net/FrameSplitter.h"
#include "client/core/settings/LuaConst.h"
#include "client/core/util/DebugLog.h"
#include "engine/base/Text.h"
#include "engine/device/Preferences.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Time.h"

namespace lumora {
namespace {

using namespace std::chrono_literals;
using engine::Log;
using engine::Time;

constexpr auto connectTimeout = 3000ms;
constexpr auto pollInterval = 10ms;
constexpr double deliveryBudgetSeconds = 0.1;
constexpr int systemReceiveBufferSize = 16384;
constexpr std::uint16_t neverRepeatedCommand = 10000;
constexpr int bytesPerKib = 1024;
constexpr int largestReceiveKib = 16 * 1024;

/// Writes the header into the space kept for it, and closes the buffer.
std::string WriteCmdBuffer(std::uint32_t command, ByteBuffer& buffer) {
    const int length = buffer.GetSize();
    if (length < ByteBuffer::HeaderSize) throw engine::Error("the buffer stands inside its own header");
    buffer.Seek(0, SeekOrigin::Begin);
    buffer.WriteInt(length);
    buffer.WriteUShort(static_cast<std::uint16_t>(command));
    std::string frame = buffer.GetBuffer();
    buffer.Close();
    frame.resize(static_cast<std::size_t>(length));
    return frame;
}

}  // namespace

void GameSocketClient::Describe(engine::TypeBuilder<GameSocketClient>& type) {
    type.StaticMethod("GetInstance", &GetInstance)
        .StaticMethod("GetIP", [](const std::string& host) { return GetIP(host).text; })
        .StaticField("NowBuff", &NowBuff)
        .Field("debug_nohandler", &GameSocketClient::debug_nohandler, engine::Scripted)
        .Property("isConnect", &GameSocketClient::isConnect)
        .Property("sendNum", &GameSocketClient::sendNum)
        .Method("SetCallBackFunc", &GameSocketClient::SetCallBackFunc)
        .Method("connect", &GameSocketClient::connect)
        .Method("SendMessage", &GameSocketClient::SendMessage)
        .Method("updateMSG", &GameSocketClient::updateMSG)
        .Method("dispatchMsgByLua", &GameSocketClient::dispatchMsgByLua)
        .Method("Closed", &GameSocketClient::Closed)
        .Method("resetSocket", &GameSocketClient::resetSocket);
}

const std::shared_ptr<GameSocketClient>& GameSocketClient::GetInstance() {
    static const auto instance = std::make_shared<GameSocketClient>();
    return instance;
}

engine::IpAddress GameSocketClient::GetIP(const std::string& host) {
    return engine::IpAddress::Resolve(host, std::chrono::steady_clock::now() + connectTimeout);
}

GameSocketClient::GameSocketClient()
    : _repeatMesTimes(engine::Preferences::GetInt("RepeatSendSocketMessageTimes", 1)) {
    resetSocket(engine::AddressFamily::Ipv4);
    Log::Info("_repeatMesTimes = {}", _repeatMesTimes);
}

GameSocketClient::~GameSocketClient() {
    Closed();
}

void GameSocketClient::SetCallBackFunc(ErrorCallback onError, MessageCallback onMessage) {
    errorcallBack = std::move(onError);
    msgCallBack = std::move(onMessage);
}

void GameSocketClient::connect(const std::string& host, int port) {
    Closed();
    revList.Clear();
    ExchangePending(std::nullopt);
    Notify(Connect(host, port));
}

GameSocketClient::Report GameSocketClient::Connect(const std::string& host, int port) {
    try {
        const auto deadline = std::chrono::steady_clock::now() + connectTimeout;
        const engine::IpAddress address = engine::IpAddress::Resolve(host, deadline);
        DebugLog::Info("connect socket:{};{}", address.text, port);
        resetSocket(address.family);
        DebugLog::Info("connectStart:{}", Time::RealNow());
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        const auto outcome = clientSocket->Connect(address, port, std::max(left, 0ms));
        DebugLog::Info("connectCallback:{}", engine::FormatBool(outcome));
        if (!outcome) return {ErrorCode::ConnectFailed, ""};

        DebugLog::Info("connectSuccess:{}", Time::RealNow());
        connected = true;
        thread = std::jthread([this](const std::stop_token& stop) { ReceiveLoop(stop); });
        return {ErrorCode::ConnectSuccess, ""};
    } catch (const std::exception& failure) {
        connected = false;
        return {ErrorCode::ConnectException, failure.what()};
    }
}

void GameSocketClient::Closed() {
    thread = {};
    if (connected.exchange(false)) clientSocket->Shutdown();
    clientSocket.reset();
}

void GameSocketClient::resetSocket(engine::AddressFamily family) {
    Closed();
    clientSocket.emplace(family);
    clientSocket->SetReceiveBufferSize(systemReceiveBufferSize);
    Log::Info("==========单次处理协议数据的大小==========={}kb", LuaConst::socketByteSize);
    receiveBytes.resize(static_cast<std::size_t>(std::clamp(LuaConst::socketByteSize, 1, largestReceiveKib)) *
                        bytesPerKib);
}

void GameSocketClient::ReceiveLoop(const std::stop_token& stop) {
    const auto report = ReceiveUntilLost(stop);
    if (!report) return;
    connected = false;
    ExchangePending(report);
}

std::optional<GameSocketClient::Report> GameSocketClient::ReceiveUntilLost(const std::stop_token& stop) {
    FrameSplitter splitter(
        [&](int command, std::string body) {
            revList.Add({command, body.empty() ? nullptr : std::make_shared<ByteBuffer>(std::move(body))});
        },
        [&](int command) {
            ExchangePending(Report{ErrorCode::ReceiveErrorCmd, std::to_string(command)});
            DebugLog::Error("cmd < 1000:{}", command);
        });
    try {
        for (; !stop.stop_requested(); std::this_thread::sleep_for(pollInterval)) {
            const auto bytes = clientSocket->Receive(receiveBytes);
            if (!bytes) {
                DebugLog::Info("Failed to clientSocket server.");
                return Report{ErrorCode::ReceiveFailed, ""};
            }
            splitter.SplitPackage(*bytes);
        }
    } catch (const std::exception& failure) {
        DebugLog::Info("Failed to clientSocket error.{}", failure.what());
        return Report{ErrorCode::ReceiveException, failure.what()};
    }
    return std::nullopt;
}

void GameSocketClient::SendMessage(std::uint32_t command, const std::shared_ptr<ByteBuffer>& body) {
    // The main thread waits for the server no longer than for a connect; a phone ends an app that hangs.
    const auto deadline = std::chrono::steady_clock::now() + connectTimeout;
    if (!isConnect()) {
        if (body) body->Close();
        Notify({ErrorCode::SendMessageFailed, ""});
    } else if (!body || body->GetSize() == ByteBuffer::HeaderSize) {
        ByteBuffer empty;
        SendMessageBuffer(command, empty, deadline);
    } else if (_repeatMesTimes == 1 || static_cast<std::uint16_t>(command) == neverRepeatedCommand) {
        SendMessageBuffer(command, *body, deadline);
    } else {
        for (int turn = 0; turn < _repeatMesTimes; ++turn) {
            ByteBuffer twin = ByteBuffer::Sharing(*body);
            if (!SendMessageBuffer(command, twin, deadline)) break;
        }
    }
}

bool GameSocketClient::SendMessageBuffer(std::uint32_t command, ByteBuffer& buffer,
                                         std::chrono::steady_clock::time_point deadline) {
    const std::string frame = WriteCmdBuffer(command, buffer);
    try {
        clientSocket->Send(frame, deadline);
    } catch (const engine::Error& failure) {
        DebugLog::Info("reset connect={}", frame.size());
        // A frame that went in part leaves the stream unreadable to the server, so nothing may follow it.
        Closed();
        Notify({ErrorCode::SendMessageException, failure.what()});
        return false;
    }
    ++sentFrames;
    return true;
}

void GameSocketClient::updateMSG() {
    if (const auto report = ExchangePending(std::nullopt)) Notify(*report);

    const double start = Time::RealNow();
    while (const auto message = revList.Pop()) {
        Deliver(*message);
        if (Time::RealNow() - start > deliveryBudgetSeconds) break;
    }
}

void GameSocketClient::dispatchMsgByLua(int command, const std::string& hexText) {
    Deliver({command, std::make_shared<ByteBuffer>(ByteArrayHelper::StringToByte(hexText))});
}

void GameSocketClient::Deliver(const MsgObject& message) {
    // A message that is injected from inside the callback must give the outer one its body back.
    const auto outer = std::exchange(NowBuff, message.buffer);
    try {
        // Callbacks are called through a copy, since they may replace themselves.
        if (const auto callback = msgCallBack) callback(message.cmd, message.buffer);
    } catch (...) {
        NowBuff = outer;
        throw;
    }
    NowBuff = outer;
}

void GameSocketClient::Notify(const Report& report) {
    if (const auto callback = errorcallBack) callback(report.code, report.text);
}

std::optional<GameSocketClient::Report> GameSocketClient::ExchangePending(std::optional<Report> report) {
    const std::lock_guard lock(nextFrameLock);
    return std::exchange(nextFrame, std::move(report));
}

}  // namespace lumora
