#include <gmock/gmock.h>

#include "client/core/script/facades/Types.h"
#include "client/core/settings/GameSetting.h"
#include "engine/device/Preferences.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestScene.h"
#include "tests/support/script/TestScript.h"
#include "tests/support/web/TestServer.h"

namespace lumora {
namespace {

using namespace engine;
using testing::HasSubstr;

/// A script that calls `ScriptUtils` as `Utils`, and a folder that it knows as `folder`.
struct FilesFromScripts : testing::Test {
    FilesFromScripts() {
        RegisterFacadeTypes();
        script.emplace();
        script->Set("folder", folder.Path() + "/");
        script->Run("Utils = ScriptUtils");
    }

    TempFolder folder;
    LogCapture log;
    std::optional<TestScript> script;
};

TEST_F(FilesFromScripts, AreReadHashedAndWrittenWithoutLosingTheOldFileOnFailure) {
    folder.Write("empty", "");
    folder.Write("marked", "\xEF\xBB\xBFtext");
    script->Run(R"(
        assert(Utils.GetAssetMD5(folder .. "empty") == "d41d8cd98f00b204e9800998ecf8427e")
        assert(Utils.GetAssetMD5(folder .. "missing") == "")
        assert(Utils.ReadFileText(folder .. "marked") == "text")
        assert(Utils.ReadFileText(folder .. "missing") == "")

        Utils.WriteFileText(folder .. "new/folder/file", "一")
        Utils.WriteFileText(folder .. "new/folder/file", "")
        Utils.WriteFileText("", "nowhere")
        assert(Utils.ReadFileText(folder .. "new/folder/file") == "一")

        assert(Utils.FileWriteBytes(folder .. "bytes", "\0\1"))
        assert(not Utils.FileWriteBytes(folder .. "bytes", nil) and not Utils.FileWriteBytes("", "x"))
        assert(not Utils.FileWriteBytes(folder .. "no/folder/bytes", "x"))
    )");
    EXPECT_EQ(folder.Read("bytes"), std::string("\0\1", 2));
    EXPECT_TRUE(log.Has("no/folder/bytes, FileWriteBytes error : "));

    folder.Write("kept", "old");
    folder.Write("kept_Temp/in the way", "");
    log.Clear();
    script->Run(R"(Utils.WriteFileText(folder .. "kept", "new"))");
    EXPECT_EQ(folder.Read("kept"), "old");
    EXPECT_TRUE(log.Has("kept"));
}

TEST_F(FilesFromScripts, AFullDiskKeepsTheOldFile) {
    script->Set("large", std::string(1000, 'x'));
    for (const char* write : {"Utils.WriteFileText(folder .. 'kept', large)",
                              "assert(not Utils.FileWriteBytes(folder .. 'kept', large))"}) {
        folder.Write("kept", "old");
        log.Clear();
        {
            const FileSizeLimit full(100);
            script->Run(write);
        }
        EXPECT_EQ(folder.Read("kept"), "old") << write;
        EXPECT_THAT(log.Errors(), testing::Contains(HasSubstr("kept"))) << write;
        EXPECT_FALSE(folder.Has("kept_Temp")) << write;
    }
}

TEST_F(FilesFromScripts, AreMovedOnlyWhenTheyExistAndAFailedMoveKeepsBoth) {
    folder.Write("a", "a");
    folder.Write("b", "b");
    folder.Write("folder/in the way", "");
    script->Run(R"(
        Utils.MoveFile(folder .. "missing", folder .. "a")
        Utils.MoveFile(folder .. "a", folder .. "a")
        Utils.MoveFile(folder .. "a", folder .. "./a")
        assert(Utils.ReadFileText(folder .. "a") == "a")
    )");
    EXPECT_THAT(script->ErrorOf(R"(Utils.MoveFile(folder .. "a", folder .. "folder"))"), HasSubstr("folder"));
    EXPECT_EQ(folder.Read("a"), "a");
    EXPECT_TRUE(folder.Has("folder/in the way"));

    script->Run(R"(Utils.MoveFile(folder .. "a", folder .. "b"))");
    EXPECT_FALSE(folder.Has("a"));
    EXPECT_EQ(folder.Read("b"), "a");

    script->Run(R"(
        Utils.DeleteFile(folder .. "b")
        Utils.DeleteFile(folder .. "b")
        Utils.DeleteDirectory(folder .. "folder")
        Utils.DeleteDirectory(folder .. "folder")
    )");
    EXPECT_FALSE(folder.Has("b") || folder.Has("folder/in the way"));
}

TEST_F(FilesFromScripts, RequestsTakeTheirHeadersInPairsAndNoLineBreak) {
    TestScene scene;
    TestServer server;
    script->Set("url", server.Serve("/post", {.body = "answer"}));
    script->Run(R"(
        assert(Utils.GetWebRequestObj(url, "body", "A,1,B") == nil)
        assert(Utils.GetWWWObj(url, "body", "A,1,B") == nil)
        assert(Utils.GetWebRequestObj(url, "body", "") ~= nil)
        posted = Utils.GetWWWObj(url, "sent at once", "X-One,1,X-Two,")
    )");
    for (const char* header : {"A,1,A,2", "A,1\r\nInjected: yes"}) {
        for (const char* member : {"GetWebRequestObj", "GetWWWObj"}) {
            EXPECT_THAT(script->ErrorOf(fmt::format("Utils.{}(url, '', '{}')", member, header)),
                        testing::Not(testing::IsEmpty()))
                << member << " with " << header;
        }
    }
    ASSERT_TRUE(scene.WaitFor([&] { return script->Evaluate<bool>("posted.isDone"); }));
    EXPECT_EQ(script->Evaluate<std::string>("posted.text"), "answer");
    ASSERT_EQ(server.Requests().size(), 1u);
    const TestServer::Request posted = server.Requests().front();
    EXPECT_EQ(posted.method + " " + posted.body, "POST sent at once");
    EXPECT_THAT(posted.head, testing::AllOf(HasSubstr("X-One: 1\r\n"), HasSubstr("X-Two:\r\n"),
                                            testing::Not(HasSubstr("Injected"))));
}

TEST_F(FilesFromScripts, DiagnosticsKeepTheHighestLevelEveryBitAndTheErrors) {
    script->Run(R"(
        Utils.SetPlayerMaxLevelToPrefs(40)
        Utils.SetPlayerMaxLevelToPrefs(30)
        assert(tostring(Utils.TestBigNumber("-9007199254740993")) == "-9007199254740993")
        assert(Utils.GetPoolListCount() == 0 and Utils.GetLuaMemorySize() == 0)
        Utils.SetLogEnable(false)
    )");
    EXPECT_EQ(Preferences::GetInt("Pruo_PlayerMaxLevel"), 40);
    for (const char* number : {"12a", "9223372036854775808", ""})
        EXPECT_FALSE(script->ErrorOf(fmt::format("Utils.TestBigNumber('{}')", number)).empty()) << number;

    log.Clear();
    Log::Info("hidden");
    Log::Error("shown");
    EXPECT_FALSE(GameSetting::showLog);
    EXPECT_TRUE(!log.Has("hidden") && log.Has("shown"));
}

}  // namespace
}  // namespace lumora
