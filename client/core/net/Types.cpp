#include "client/core/net/Types.h"

#include "client/core/net/ByteArrayHelper.h"
#include "client/core/net/ByteBuffer.h"
#include "client/core/net/GameSocketClient.h"
#include "client/core/util/Types.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

void RegisterGameSocketTypes() {
    using enum GameSocketClient::ErrorCode;
    using enum SeekOrigin;
    using enum engine::AddressFamily;

    RegisterUtilTypes();
    engine::RegisterType<ByteArrayHelper>("ByteArrayHelper");
    engine::RegisterType<VoiceString>("VoiceString");
    engine::RegisterType<ByteBuffer>("ByteBuffer");
    engine::RegisterType<GameSocketClient>("GameSocketClient");
    engine::RegisterEnum<SeekOrigin>("SeekOrigin", {{"Begin", Begin}, {"Current", Current}, {"End", End}});
    engine::RegisterEnum<engine::AddressFamily>("Engine.AddressFamily", {{"Ipv4", Ipv4}, {"Ipv6", Ipv6}});
    engine::RegisterEnum<GameSocketClient::ErrorCode>("GameSocketClient.ErrorCode",
                                                      {{"None", None},
                                                       {"ConnectSuccess", ConnectSuccess},
                                                       {"ConnectFailed", ConnectFailed},
                                                       {"ConnectException", ConnectException},
                                                       {"ReceiveFailed", ReceiveFailed},
                                                       {"ReceiveException", ReceiveException},
                                                       {"ReceiveErrorCmd", ReceiveErrorCmd},
                                                       {"SendMessageFailed", SendMessageFailed},
                                                       {"SendMessageException", SendMessageException},
                                                       {"UpdateMsgOverFlow", UpdateMsgOverFlow},
                                                       {"UpdateMsgOverFlow2", UpdateMsgOverFlow2}});
}

}  // namespace lumora
