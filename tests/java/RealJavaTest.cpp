#include <gmock/gmock.h>

#include <thread>

#include "client/core/settings/GameSetting.h"
#include "client/platform/AndroidSdkManager.h"
#include "client/platform/Types.h"
#include "client/resources/bundles/LoadFileAndroidJavaBridge.h"
#include "client/resources/download/LuaHmDownloader.h"
#include "engine/base/Error.h"
#include "engine/base/Hashes.h"
#include "engine/base/Zip.h"
#include "engine/java/jni/JniBridge.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Project.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestScene.h"
#include "tests/support/web/TestServer.h"

namespace lumora {
namespace {

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

class RealJava : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // Installed once, so static Java state, such as the system property set below, carries
        // over from one test to the next.
        Java::Install(std::make_shared<JniBridge>(BuildPath("tests/java/classes")));
    }

    LogCapture log;
    TempFolder folder;
    TestScene scene;
};

TEST_F(RealJava, ALoginIsAnsweredFromAJavaThread) {
    RegisterPlatformTypes();
    const auto facade = scene.Add<AndroidSdkManager>();
    facade->zazizoZirCallback = scene.Add<ZazizoZirCallback>();
    facade->SetCallBack();
    std::optional<std::string> answer;
    // Both events write to the same variable, so each check of it has to follow its own call.
    facade->loginCallbackEvent = facade->figurationChangeCallEvent = [&](const auto& text) { answer = text; };

    facade->qzsdk_login();
    // Asserted, since the checks that follow make no sense without a login answer.
    ASSERT_TRUE(scene.WaitFor([&] { return answer.has_value(); }));
    // The emoji lies outside the Basic Multilingual Plane. JNI's modified UTF-8 writes such a
    // character as two surrogates, so a plain byte copy would garble it.
    EXPECT_EQ(answer, "0,7,t,旅人😀");
    EXPECT_THAT(Java::FindClass("com.talvik.corvaplugins.ZazizoZirBridge").Field<std::string>("lastEvent"),
                HasSubstr("sdk_login_callback"));
    // No login is left open by the Java side at this point, so the call has to throw there and be
    // turned into an Error here.
    EXPECT_THAT([&] { facade->talvik_exit(); },
                ThrowsMessage<Error>("java.lang.IllegalStateException: nobody is logged in"));

    facade->OnConfigurationChanged("");
    facade->SetScreenBrightness(0.3f);
    facade->KeyBoard_updateActionPress(true);
    EXPECT_EQ(answer, "2400_1080");
    EXPECT_EQ(facade->GetScreenBrightness(), 0.3f);
    EXPECT_TRUE(facade->IsFoldable() && facade->KeyBoard_actionButtonPress());
}

TEST_F(RealJava, APackagedFileIsRead) {
    ZipWriter package(folder / "game.zip");
    package.Add("assets/AssetBundles/Android/stored", std::string("b\1\0", 3));
    package.Finish();
    // Tells the Java side which zip to read as the package. It must be finished by then, as a
    // zip's directory is written last.
    Java::FindClass("java.lang.System").Call("setProperty", "test.package", folder / "game.zip");
    GameSetting::EncryptOffset = 1;

    // The offset of 1 is taken from each byte: "b" becomes "a", 1 becomes 0, and 0 wraps round to
    // 255. The explicit length keeps the zero byte in the string.
    EXPECT_EQ(LoadFileAndroidJavaBridge::SyncLoadStreamingAssestFile("AssetBundles/Android/stored", "a.ab"),
              std::string("a\0\xff", 3));
    EXPECT_EQ(LoadFileAndroidJavaBridge::SyncLoadStreamingAssestFile("missing", "a.ab"), std::nullopt);
}

TEST_F(RealJava, AVendorDownloadCallsTheProxy) {
    TestServer server;
    LuaHmDownloader good(server.Serve("/file", {.body = "content"}), folder / "good", "", true, 0);
    LuaHmDownloader bad(server.Url("/missing"), folder / "bad", "", true, 0);
    good.StartDownload();
    bad.StartDownload();
    // Both downloads have to end, the failed one included, before their states are compared.
    ASSERT_TRUE(scene.WaitFor([&] { return good.CurrentStatus().isDone && bad.CurrentStatus().isDone; }));

    EXPECT_EQ(good.CurrentStatus().fileMd5, Md5Hex("content"));
    EXPECT_EQ(good.GetCurDownloadSize(), 7);
    EXPECT_TRUE(bad.CurrentStatus().isError);
    EXPECT_THAT(bad.CurrentStatus().errorMsg, HasSubstr("/missing"));
    good.StopDownload();
    // Stopping a finished download logs this one error, and the failed download logs none. The
    // number is 2 to the 40th, so cutting it to 32 bits would change the message.
    EXPECT_THAT(log.Errors(), testing::ElementsAre("cancel error : cannot cancel 1099511627776"));
}

TEST_F(RealJava, OverloadsCastsAndErrorsWorkOnAnyThread) {
    // A thread that Java did not start must be attached before it can make calls. The temporary
    // jthread joins at the end of the statement, so all checks finish within the test.
    std::jthread([] {
        const JavaObject math = Java::FindClass("java.lang.Math");
        EXPECT_EQ(math.Call<int>("max", 2, 3), 3);
        // One 64-bit argument is enough to choose the long overload, with the int widened to
        // match.
        EXPECT_EQ(math.Call<std::int64_t>("max", 2, std::int64_t{3}), 3);
        EXPECT_EQ(math.Call<double>("sqrt", 9), 3);
        const JavaObject encoder = Java::FindClass("java.util.Base64").Call<JavaObject>("getEncoder");
        EXPECT_EQ(encoder.Call<std::string>("encodeToString", JavaBytes{"abc"}), "YWJj");

        const auto hidden = Java::FindClass("java.util.Collections").Call<JavaObject>("singletonList", "one");
        // The list's own class is private to Collections, so its methods are reached through the
        // public interface.
        EXPECT_EQ(Java::Cast(hidden, "java.util.List").Call<int>("size"), 1);
        EXPECT_THAT([&] { Java::Cast(hidden, "java.io.File"); },
                    ThrowsMessage<Error>(HasSubstr("ClassCastException")));
        EXPECT_THAT([&] { math.Call("max", "a"); }, ThrowsMessage<Error>(HasSubstr("NoSuchMethodException")));
        // The method exists, but its int result does not pass as a string.
        EXPECT_THROW(math.Call<std::string>("max", 2, 3), Error);
        EXPECT_THROW(Java::FindClass("no.Such"), Error);

        const JavaObject failing = Java::NewProxy(
            "java.lang.Runnable", [](auto&&...) -> JavaValue { throw Error("from the handler"); });
        // The C++ error crosses into Java and back again, and must keep its text on the way.
        EXPECT_THAT([&] { failing.Call("run"); }, ThrowsMessage<Error>(HasSubstr("from the handler")));
    });
}

}  // namespace
}  // namespace lumora
