/*
 * Tests the phone facade from both of its ends. Lua scripts and direct calls go in at the top and
 * end up as method calls on a fake SDK, while messages from the Java side enter through the
 * callback component and come back to the scripts as events. The fixture records the first kind in
 * a list of texts and the second as notes, so that a test compares both word for word. The
 * remaining tests cover device functions, the desktop variant, the signed statistics post and the
 * ping report.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "client/core/settings/BuildSettings.h"
#include "client/core/settings/GameURL.h"
#include "client/platform/AndroidSdkManager.h"
#include "client/platform/PingReport.h"
#include "client/platform/phpSdkManager.h"
#include "engine/base/Error.h"
#include "engine/base/Hashes.h"
#include "engine/device/Clipboard.h"
#include "tests/client/platform/PlatformFixture.h"
#include "tests/support/web/TestServer.h"

namespace lumora {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::ElementsAreArray;

// Gives the text that the recorder stores for a client event: the method name, one space, then the
// JSON. The name is pasted in unescaped, so it must need no JSON escapes.
std::string ClientEvent(const std::string& name) {
    return R"(clientEvent {"event":")" + name + R"(","data":{"level":"0","power":"0"}})";
}

class SdkTest : public PlatformFixture {
protected:
    // The order matters: the recorder is in place before the facade exists, and the facade holds
    // its callback component before SetCallBack connects the two. The script comes last because it
    // looks the facade up through PlatformSdkManager.Instance.
    SdkTest() {
        phone.sdk.onCall = [this](const std::string& method, const std::string& text) {
            // A call without arguments is stored as the bare name, so a login reads "login" with
            // no space after it.
            sent.push_back(text.empty() ? method : method + " " + text);
        };
        callback = scene.Add("ZazizoZirCallback")->AddComponent<ZazizoZirCallback>();
        facade = scene.Add("MainScritp")->AddComponent<AndroidSdkManager>();
        facade->zazizoZirCallback = callback;
        facade->SetCallBack();
        // The variable sdk is global, so later scripts in the same test can use it. Each event
        // gets a note function that writes the event name, a bar and the arguments, such as
        // "payCallback|ok".
        script->Run(R"(
            sdk = PlatformSdkManager.Instance
            for _, name in ipairs {"loginCallbackEvent", "payCallback", "getPhotoCallback", "customCallBack",
                    "publicCallBack", "callBackWithJson", "logOutCallbackEvent", "gameExitCallbackEvent",
                    "channelExitCallbackEvent", "pressBackKeyCallEvent", "figurationChangeCallEvent"} do
                sdk[name] = note(name)
            end)");
    }

    // Calls in the order in which they reached the SDK. It grows through the whole test, so a test
    // that cares about later calls clears it first.
    std::vector<std::string> sent;
    Ref<ZazizoZirCallback> callback;
    Ref<AndroidSdkManager> facade;
};

TEST_F(SdkTest, AScriptLogsInAndPaysAndNoSecretIsLogged) {
    const std::string secret = "0123456789abcdef0123456789abcdef";
    // Must be set before init, since the init call carries it to the SDK.
    BuildSettings::Current().appSecret = secret;
    // The push token is empty until init has fetched it, which is why it is read once on each side
    // of the call.
    EXPECT_EQ(facade->GetNotificationToken(), "");
    NotesAfter("ZazizoZirAgent.GetInstance():init()");
    EXPECT_EQ(facade->GetNotificationToken(), phone.sdk.pushToken);

    // The assert runs in the same script as the login and shows that the answer does not arrive
    // inside the call but afterwards.
    EXPECT_THAT(NotesAfter("sdk:qzsdk_login(); assert(#notes == 0)"),
                ElementsAre("loginCallbackEvent|0,10001," + phone.sdk.token + ",Traveller"));
    // The role name holds a quote on purpose: it must reach the SDK as A\"n, or the JSON would
    // break.
    EXPECT_THAT(NotesAfter(R"(sdk:talvik_pay("o1", "宝石", 600, "p7", "s2", 'A"n', "9", "", "f"))"),
                ElementsAre("payCallback|ok"));
    // The facade takes a server name and the agent's own method does not, so the second call must
    // send an empty server_name.
    script->Run(R"(
        sdk:setRoleData(ZazizoZirAgent.LEVEL_UP, "id", "name", "9", "s2", "East", "50", "1", "1700")
        ZazizoZirAgent.GetInstance():setRoleData("1", "id", "name", "9", "s2", "50", "1", "1700"))");

    // The part both role texts share. It stops inside server_name, and each expected text adds its
    // own value and the rest.
    const std::string role =
        R"(setRoleData {"balance":"50","role_level":"9","role_id":"id","role_name":"name",)"
        R"("server_id":"s2","server_name":)";
    // Compares whole texts, so the order of the JSON keys counts as well as the order of the
    // calls. The push token is requested after init and before the success event goes out.
    EXPECT_THAT(sent, ElementsAre(ClientEvent("start_init_sdk"),
                                  R"(init {"appId":"29474","appSecret":")" + secret + "\"}", "getPushToken",
                                  ClientEvent("init_sdk_succ"), "login", ClientEvent("invoke_sdk_login"),
                                  ClientEvent("sdk_login_callback"),
                                  R"(pay {"order_id":"o1","good_name":"宝石","amount":600,"server_id":"s2",)"
                                  R"("role_name":"A\"n","role_level":"9","extension":"","flag":"f"})",
                                  role + R"("East","type":"2","vip":"1","role_create_time":"1700"})",
                                  role + R"("","type":"1","vip":"1","role_create_time":"1700"})"));
    EXPECT_TRUE(log.Has("o1,宝石,600,p7,s2,A\"n,9,, flag:f"));
    // The message breaks off inside the token string, so it cannot be parsed. It must leave one
    // error in the log, and that error must not quote the token.
    callback->onTalvikMessageCallback(R"({"action_code":2,"token":")" + phone.sdk.token);
    EXPECT_EQ(log.Errors().size(), 1U);
    for (const std::string& hidden : {secret, phone.sdk.token, phone.sdk.pushToken})
        EXPECT_FALSE(log.Has(hidden));
}

// Failures are set per SDK method as a code and a text. The failed init does not stop the later
// calls: login passes on both code and text, pay just the text.
TEST_F(SdkTest, FailuresReachTheScriptsAsTexts) {
    phone.sdk.failures = {{"init", {7, "offline"}}, {"login", {1002, "cancel"}}, {"pay", {3, "no money"}}};
    EXPECT_THAT(NotesAfter(R"(ZazizoZirAgent.GetInstance():init()
                              sdk:qzsdk_login()
                              sdk:talvik_pay("", "", 1, "", "", "", "", "", ""))"),
                ElementsAre("loginCallbackEvent|1,1002,cancel", "payCallback|no money"));
    EXPECT_TRUE(log.Has("initFailure, errorCode = 7, errorMsg = offline"));
    // Checks that these two events are among the calls, whatever else was sent and in whatever
    // order.
    EXPECT_THAT(sent,
                testing::IsSupersetOf({ClientEvent("init_sdk_fail"), ClientEvent("sdk_login_callback")}));

    // The Java exception must surface as an error of the calling script, with its class name still
    // readable.
    phone.activity.Object().Method("GetBattteryValue", [] { throw Error("java.lang.SecurityException"); });
    EXPECT_THAT(script->ErrorOf("sdk:UpdatePower()"), testing::HasSubstr("SecurityException"));
}

TEST_F(SdkTest, EachMessageRaisesItsEventOrNothing) {
    // This event lives on the callback component and not on the facade, so the fixture's loop does
    // not cover it.
    script->Run("sdk.zazizoZirCallback.PRULCallbackEvent:Add(note('purl'))");
    // The action code picks the event, and the other fields can hold it back: a logout with result
    // code 1 raises nothing, and neither does exit type 3. A result code given as the string "1"
    // works like a number, and "[4]" is valid JSON but no object, so it is ignored.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {R"({"action_code":0,"result_code":0})", {}},
        {R"({"action_code":10,"result_code":0})", {}},
        {R"({"action_code":3,"result_code":0})", {"logOutCallbackEvent|nil"}},
        {R"({"action_code":3,"result_code":1})", {}},
        {R"({"action_code":4,"result_code":"1","error_msg":"no"})", {"payCallback|no"}},
        {R"({"action_code":5,"result_code":0,"exit_type":1})", {"gameExitCallbackEvent|nil"}},
        {R"({"action_code":5,"result_code":0,"exit_type":2})", {"channelExitCallbackEvent|nil"}},
        {R"({"action_code":5,"result_code":0,"exit_type":3})", {}},
        {R"({"action_code":7,"result_code":0,"campat_callback_key":"k"})", {"callBackWithJson|k"}},
        {R"({"action_code":8,"result_code":0})", {"pressBackKeyCallEvent|nil"}},
        {R"({"action_code":9,"result_code":0,"infoMsg":"m"})", {"purl|m"}},
        {"[4]", {}},
    };
    for (const auto& [message, expected] : cases) {
        callback->onTalvikMessageCallback(message);
        // Each call returns the notes since the last one, so an event from an earlier row cannot
        // satisfy a later one.
        EXPECT_THAT(NotesAfter(), ElementsAreArray(expected)) << message;
    }
}

TEST_F(SdkTest, TheJavaSideReachesTheFacadeByName) {
    const std::string photo = folder.Write("data/Gallery/Camera/a.png", "picture");
    // Java finds its target by the object's name and the method's name as plain strings, so the
    // fixture's spelling "MainScritp" has to match. This one message raises two events,
    // customCallBack and then publicCallBack.
    Java::SendMessage("MainScritp", "qzsdkCallBack", "exit");
    phone.activity.ChangeConfiguration();
    phone.sdk.PressBackKey();
    EXPECT_THAT(
        NotesAfter("sdk:getLargePhoto(''); sdk:talvik_exit(); sdk:qzsdk_Quit()"),
        ElementsAre("customCallBack|exit", "publicCallBack|exit", "figurationChangeCallEvent|1280_720",
                    "pressBackKeyCallEvent|nil", "getPhotoCallback|" + photo, "logOutCallbackEvent|nil",
                    "gameExitCallbackEvent|nil"));
}

TEST_F(SdkTest, DeviceKeyboardAndPermissionsAnswer) {
    // Index 1 puts the caret behind the first character, not the first byte, so the text typed
    // next lands in the middle: "你好" becomes "你们好".
    script->Run(R"(
        sdk:SetScreenBrightness(0.5)
        assert(sdk:GetScreenBrightness() == 0.5 and sdk:GetSystemScreenBrightness() == 128 and sdk:UpdatePower() == 87)
        assert(sdk:GetFreeDiskSpace() > 0 and sdk:GetRomFreeDiskSpace() > 0 and sdk:GetHardwareInfo() ~= "")
        assert(not sdk:IsFoldable())
        sdk:copyTextToClipboard("copied")
        sdk:KeyBoard_Open("你好")
        sdk:KeyBoard_setEditIndex(1))");
    EXPECT_EQ(Clipboard::Text(), "copied");
    phone.keyboard.Type("们");
    phone.keyboard.Touch(3, 4);
    phone.keyboard.PressActionButton();
    script->Run(R"(
        assert(sdk:KeyBoard_IsVisible() and sdk:KeyBoard_GetText() == "你们好" and sdk:KeyBoard_actionButtonPress())
        assert(sdk:KeyBoard_getTouchX() == 3 and sdk:KeyBoard_getTouchY() == 4)
        sdk:KeyBoard_updateActionPress(false); sdk:KeyBoard_clearInputField(); sdk:KeyBoard_clearTouchPosition()
        assert(sdk:KeyBoard_GetText() == "" and not sdk:KeyBoard_actionButtonPress() and sdk:KeyBoard_getTouchX() == 0)
        sdk:KeyBoard_Cancel(); assert(sdk:KeyBoard_IsCanceled() and not sdk:KeyBoard_IsDone())
        sdk:KeyBoard_Close(); assert(sdk:KeyBoard_IsDone()))");

    // Each permission is answered by itself, so one request can call both granted and denied.
    phone.permissions->refused = {"camera"};
    EXPECT_THAT(
        NotesAfter(
            R"(sdk:RequestUserPermissions({"mic", "camera"}, {granted = note("yes"), denied = note("no")}))"),
        ElementsAre("yes|mic", "no|camera"));
    EXPECT_TRUE(facade->HasUserAuthorizedPermission("mic") && !facade->HasUserAuthorizedPermission("camera"));

    // Comes last because restarting also tells the frame loop to quit.
    facade->RestartAPK();
    EXPECT_EQ(phone.activity.startedIntentFlags, 0x10008000);
    EXPECT_TRUE(FrameLoop::IsQuitting());
}

// The manager added last becomes the active instance. The desktop one gives fixed answers, writes
// the event to the log instead of sending it, and still uses the real clipboard.
TEST_F(SdkTest, TheLatestFacadeIsActiveAndADesktopOneCallsNoJava) {
    scene.Add<PlatformSdkManager>();
    sent.clear();
    script->Run(R"(
        local desktop = PlatformSdkManager.getInstance()
        desktop:qzsdk_login(); desktop:talvikInvokeMethod("event", "{}"); desktop:copyTextToClipboard("text")
        assert(desktop:GetFreeDiskSpace() == 100000000 and desktop:HasUserAuthorizedPermission("any"))
        assert(desktop:GetSdkManagerName() == "AndroidSdkManager"))");
    EXPECT_THAT(sent, ElementsAre());
    EXPECT_TRUE(log.Has("打点：event"));
    EXPECT_EQ(Clipboard::Text(), "text");
}

TEST_F(SdkTest, TheLossPostIsSigned) {
    TestServer server;
    GameURL::phpLossURL = server.Serve("/loss", {});
    phpSdkManager::platformSdkManager = facade;
    phpSdkManager::Instance().sendStatistics("ann", 12);
    ASSERT_TRUE(scene.WaitFor([&] { return !server.Requests().empty(); }));

    const std::string device = facade->getDeviceId();
    // The signature is the MD5 of device, type and salt joined without separators, here the device
    // id, "12" and the salt. The account is not part of it.
    const std::string sign = Md5Hex(device + "12" + BuildSettings::Current().formSigningSalt);
    // The machine field joins its parts with "+-+", which form encoding turns into %2B-%2B: seven
    // parts, then the screen size, then 1.
    EXPECT_THAT(server.Requests()[0].body,
                testing::MatchesRegex("channel=vy_dev&account=ann&device=" + device + "&type=12&sign=" +
                                      sign + "&machine=(.*%2B-%2B){7}1280x720%2B-%2B1&net_type=1"));
}

TEST_F(SdkTest, APingIsReportedWithItsTimeWhereTheSystemAllowsIt) {
    // Tries a datagram ICMP socket first and then a raw one, since a system may permit either,
    // both or none.
    const auto isIcmpAllowed = [] {
        for (const int type : {SOCK_DGRAM, SOCK_RAW}) {
            const int probe = socket(AF_INET, type, IPPROTO_ICMP);
            if (probe >= 0) return close(probe) == 0;
        }
        return false;
    };
    sent.clear();
    // Starts before an address is set and must report nothing, so two reports are expected from
    // three pings.
    facade->StartRoutine(ReportPing("unknown", std::nullopt));
    GameURL::pingIp = "127.0.0.1";
    facade->StartRoutine(ReportPing("alone", std::nullopt));
    facade->StartRoutine(ReportPing("with", Json::Object({{"level", "3"}})));
    // Without ICMP the pings must stay silent, so the test lets time pass and checks that nothing
    // was sent.
    if (!isIcmpAllowed()) {
        scene.RunFor(3);
        EXPECT_THAT(sent, ElementsAre());
        return;
    }
    ASSERT_TRUE(scene.WaitFor([&] { return sent.size() == 2; }));
    // The two pings run side by side and may finish in either order. The time is added as a string
    // to the fields that were given.
    EXPECT_THAT(sent, testing::UnorderedElementsAre(
                          testing::MatchesRegex(R"(alone \{"ping":"[0-9]+"\})"),
                          testing::MatchesRegex(R"(with \{"level":"3","ping":"[0-9]+"\})")));
}

}  // namespace
}  // namespace lumora
