#pragma once

#include <cstdint>
#include <string>

#include "engine/reflect/Object.h"

namespace lumora {

/// Calls the publisher's Java bridge class. Nothing waits for an answer: those come as messages to
/// `ZazizoZirCallback`. A Java failure reaches the caller. It keeps no state, so any thread may use it.
class ZazizoZirAgent {
public:
    /// The kinds of role data.
    static constexpr const char* CREATE_ROLE = "1";
    static constexpr const char* LEVEL_UP = "2";
    static constexpr const char* ENTRY_SERVER = "3";

    static void Describe(engine::TypeBuilder<ZazizoZirAgent>& type);

    static ZazizoZirAgent& GetInstance();

    /// Sends the application id and secret of the build settings.
    void init() const;
    void doLogin() const;
    void doLogout() const;
    void exit() const;
    void doCharge(const std::string& orderId, const std::string& goodName, std::int64_t amount,
                  const std::string& serverId, const std::string& roleName, const std::string& roleLevel,
                  const std::string& extension, const std::string& flag) const;
    void setRoleData(const std::string& type, const std::string& role_id, const std::string& role_name,
                     const std::string& role_level, const std::string& server_id,
                     const std::string& server_name, const std::string& balance, const std::string& vip,
                     const std::string& role_create_time) const;
    void setRoleData(const std::string& type, const std::string& role_id, const std::string& role_name,
                     const std::string& role_level, const std::string& server_id, const std::string& balance,
                     const std::string& vip, const std::string& role_create_time) const;
    void getPushToken() const;
    void Scan(const std::string& jsonParams) const;

    /// A named event: the statistics channel.
    void talvikInvokeMethod(const std::string& methodName, const std::string& jsonParams) const;
    /// Reports a step of the start, such as "start_update_res", as the named event "clientEvent".
    void ReportClientEvent(const std::string& eventName) const;

    // This SDK has no counterpart for these, which scripts written for others still call.
    void reportEvent(const std::string& /*content*/) const {}
    std::string getUuid() const { return {}; }
    std::string getDeviceInfos() const { return {}; }
    void GetCorva_Auth() const {}
};

}  // namespace lumora
