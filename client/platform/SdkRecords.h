#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Json.h"

// The flat JSON records exchanged with the publisher's SDK. The field names are the keys, in their order.

namespace lumora {

struct AppInfo {
    std::string appId;
    std::string appSecret;

    std::string ToJson() const;
};

struct OrderInfo {
    std::string order_id;
    std::string good_name;
    std::int64_t amount = 0;
    std::string server_id;
    std::string role_name;
    std::string role_level;
    std::string extension;
    std::string flag;

    std::string ToJson() const;
};

struct GameRoleInfo {
    std::string balance;
    std::string role_level;
    std::string role_id;
    std::string role_name;
    std::string server_id;
    std::string server_name;
    std::string type;
    std::string vip;
    std::string role_create_time;

    std::string ToJson() const;
};

struct ChannelInfo {
    std::string game_zone_id;

    std::string ToJson() const;
};

struct PingInfo {
    std::string ping;  ///< Milliseconds.

    std::string ToJson() const;
};

// Each of the following is read from the top level of a callback message. A missing key gives 0 or the empty
// text; a code that is no integer throws.

struct CallbackMsgVo {
    explicit CallbackMsgVo(const engine::Json& message);

    int action_code;
    int result_code;
};

struct ErrorMsgVo {
    explicit ErrorMsgVo(const engine::Json& message);

    int error_code;
    std::string error_msg;
};

struct LoginUserInfoVo {
    explicit LoginUserInfoVo(const engine::Json& message);

    std::string union_id;
    std::string token;
    std::string account;
    std::string specialSign;
};

struct ExitMsgVo {
    explicit ExitMsgVo(const engine::Json& message);

    int exit_type;
};

struct CompatCallbackVo {
    explicit CompatCallbackVo(const engine::Json& message);

    std::string campat_callback_key;  ///< Spelled as the SDK sends it.
};

struct PushToken {
    explicit PushToken(const engine::Json& message);

    std::string push_token;
};

struct PInfoMsgVo {
    explicit PInfoMsgVo(const engine::Json& message);

    std::string infoMsg;
};

}  // namespace lumora
