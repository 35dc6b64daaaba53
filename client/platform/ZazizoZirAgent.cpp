/*
 * Turns typed calls into calls on one Java class, which is looked up through Bridge. Methods with
 * structured arguments pack them into a record from SdkRecords and pass its JSON as a single text;
 * the others pass their texts unchanged or no argument at all. Each call goes one way, and nothing
 * is kept between calls.
 */
#include "client/platform/ZazizoZirAgent.h"

#include "client/core/settings/BuildSettings.h"
#include "client/platform/SdkRecords.h"
#include "engine/base/Log.h"
#include "engine/java/Java.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

namespace {

// Looks the class up anew for each call, which is why the agent needs no member to hold it and
// init has no handle to prepare for the other methods.
JavaObject Bridge() {
    return Java::FindClass("com.talvik.corvaplugins.ZazizoZirBridge");
}

}  // namespace

void ZazizoZirAgent::Describe(TypeBuilder<ZazizoZirAgent>& type) {
    using Text = const std::string&;
    using WithServerName =
        void (ZazizoZirAgent::*)(Text, Text, Text, Text, Text, Text, Text, Text, Text) const;
    using WithoutServerName = void (ZazizoZirAgent::*)(Text, Text, Text, Text, Text, Text, Text, Text) const;

    // Both forms of setRoleData are registered under one name. The casts are needed because the
    // bare member name is ambiguous; they pick the form with eight texts and the one with nine.
    type.Constant("CREATE_ROLE", CREATE_ROLE)
        .Constant("LEVEL_UP", LEVEL_UP)
        .Constant("ENTRY_SERVER", ENTRY_SERVER)
        .StaticMethod("GetInstance", &GetInstance)
        .Method("init", &ZazizoZirAgent::init)
        .Method("doLogin", &ZazizoZirAgent::doLogin)
        .Method("doLogout", &ZazizoZirAgent::doLogout)
        .Method("exit", &ZazizoZirAgent::exit)
        .Method("doCharge", &ZazizoZirAgent::doCharge)
        .Method("setRoleData", static_cast<WithoutServerName>(&ZazizoZirAgent::setRoleData))
        .Method("setRoleData", static_cast<WithServerName>(&ZazizoZirAgent::setRoleData))
        .Method("getPushToken", &ZazizoZirAgent::getPushToken)
        .Method("Scan", &ZazizoZirAgent::Scan)
        .Method("talvikInvokeMethod", &ZazizoZirAgent::talvikInvokeMethod)
        .Method("reportEvent", &ZazizoZirAgent::reportEvent)
        .Method("getUuid", &ZazizoZirAgent::getUuid)
        .Method("getDeviceInfos", &ZazizoZirAgent::getDeviceInfos)
        .Method("GetCorva_Auth", &ZazizoZirAgent::GetCorva_Auth);
}

ZazizoZirAgent& ZazizoZirAgent::GetInstance() {
    // A local static is built on the first call, and the language guarantees that this happens
    // once even when several threads arrive together.
    static ZazizoZirAgent instance;
    return instance;
}

void ZazizoZirAgent::init() const {
    const BuildSettings& build = BuildSettings::Current();
    Bridge().Call("init", AppInfo{build.appId, build.appSecret}.ToJson());
}

void ZazizoZirAgent::doLogin() const {
    Bridge().Call("login");
}

void ZazizoZirAgent::doLogout() const {
    Bridge().Call("logout");
}

void ZazizoZirAgent::exit() const {
    Log::Info("--sdk exit--");
    Bridge().Call("exit");
}

void ZazizoZirAgent::doCharge(const std::string& orderId, const std::string& goodName, std::int64_t amount,
                              const std::string& serverId, const std::string& roleName,
                              const std::string& roleLevel, const std::string& extension,
                              const std::string& flag) const {
    // The record is filled by position, so the arguments must follow the field order of OrderInfo.
    // Apart from the amount all of them are texts, and two swapped ones would still compile.
    Bridge().Call(
        "pay", OrderInfo{orderId, goodName, amount, serverId, roleName, roleLevel, extension, flag}.ToJson());
}

void ZazizoZirAgent::setRoleData(const std::string& type, const std::string& role_id,
                                 const std::string& role_name, const std::string& role_level,
                                 const std::string& server_id, const std::string& server_name,
                                 const std::string& balance, const std::string& vip,
                                 const std::string& role_create_time) const {
    // The field order of GameRoleInfo differs from the parameter order: balance comes first and
    // type seventh, although type is the first parameter and balance the seventh. All nine are
    // texts, so the compiler reports no mix-up.
    const GameRoleInfo role{balance,     role_level, role_id, role_name,       server_id,
                            server_name, type,       vip,     role_create_time};
    Bridge().Call("setRoleData", role.ToJson());
}

void ZazizoZirAgent::setRoleData(const std::string& type, const std::string& role_id,
                                 const std::string& role_name, const std::string& role_level,
                                 const std::string& server_id, const std::string& balance,
                                 const std::string& vip, const std::string& role_create_time) const {
    // This form has no server name to give and leaves the rest of the work to the form with nine
    // texts.
    setRoleData(type, role_id, role_name, role_level, server_id, "", balance, vip, role_create_time);
}

void ZazizoZirAgent::getPushToken() const {
    Bridge().Call("getPushToken");
}

void ZazizoZirAgent::Scan(const std::string& jsonParams) const {
    Bridge().Call("scan", jsonParams);
}

void ZazizoZirAgent::talvikInvokeMethod(const std::string& methodName, const std::string& jsonParams) const {
    // The first text is the Java method that is called; methodName is only its first argument.
    Bridge().Call("talvikInvokeMethod", methodName, jsonParams);
}

void ZazizoZirAgent::ReportClientEvent(const std::string& eventName) const {
    // Level and power are sent as the text "0", not as numbers. For "start_update_res" the message
    // has that text under "event" and these two under "data". This method is not registered in
    // Describe, so it serves C++ callers.
    const Json data = Json::Object({{"level", "0"}, {"power", "0"}});
    talvikInvokeMethod("clientEvent", Json::Object({{"event", eventName}, {"data", data}}).Dump());
}

}  // namespace lumora
