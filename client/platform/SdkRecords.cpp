#include "client/platform/SdkRecords.h"

#include "engine/base/Error.h"
#include "engine/base/Text.h"

namespace lumora {

using engine::Json;

namespace {

int ReadCode(const Json& message, std::string_view key) {
    if (message[key].IsNull()) return 0;
    const std::optional<int> code = engine::ParseInt(message[key].ToText());
    if (!code) throw engine::Error("\"{}\" of an SDK message is not an integer", key);
    return *code;
}

}  // namespace

std::string AppInfo::ToJson() const {
    return Json::Object({{"appId", appId}, {"appSecret", appSecret}}).Dump();
}

std::string OrderInfo::ToJson() const {
    return Json::Object({{"order_id", order_id},
                         {"good_name", good_name},
                         {"amount", amount},
                         {"server_id", server_id},
                         {"role_name", role_name},
                         {"role_level", role_level},
                         {"extension", extension},
                         {"flag", flag}})
        .Dump();
}

std::string GameRoleInfo::ToJson() const {
    return Json::Object({{"balance", balance},
                         {"role_level", role_level},
                         {"role_id", role_id},
                         {"role_name", role_name},
                         {"server_id", server_id},
                         {"server_name", server_name},
                         {"type", type},
                         {"vip", vip},
                         {"role_create_time", role_create_time}})
        .Dump();
}

std::string ChannelInfo::ToJson() const {
    return Json::Object({{"game_zone_id", game_zone_id}}).Dump();
}

std::string PingInfo::ToJson() const {
    return Json::Object({{"ping", ping}}).Dump();
}

CallbackMsgVo::CallbackMsgVo(const Json& message)
    : action_code(ReadCode(message, "action_code")), result_code(ReadCode(message, "result_code")) {}

ErrorMsgVo::ErrorMsgVo(const Json& message)
    : error_code(ReadCode(message, "error_code")), error_msg(message["error_msg"].ToText()) {}

LoginUserInfoVo::LoginUserInfoVo(const Json& message)
    : union_id(message["union_id"].ToText()),
      token(message["token"].ToText()),
      account(message["account"].ToText()),
      specialSign(message["specialSign"].ToText()) {}

ExitMsgVo::ExitMsgVo(const Json& message) : exit_type(ReadCode(message, "exit_type")) {}

CompatCallbackVo::CompatCallbackVo(const Json& message)
    : campat_callback_key(message["campat_callback_key"].ToText()) {}

PushToken::PushToken(const Json& message) : push_token(message["push_token"].ToText()) {}

PInfoMsgVo::PInfoMsgVo(const Json& message) : infoMsg(message["infoMsg"].ToText()) {}

}  // namespace lumora
