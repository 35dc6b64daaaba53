/*
 * Tests the two web request managers, the requests that a script makes itself, and the buffers and
 * file handler beneath them. The managers poll their requests with the frames of the scene, so
 * limits are measured on the scene's clock and a test can pass seconds in a few steps. Several
 * tests call back into a manager or request while it is being polled, to abort, to fail or to send
 * again. Each finish must be reported once, or not at all after an abort.
 */
#include "client/resources/download/CustomWebRequestManager.h"
#include "client/resources/download/WebRequestManager.h"
#include "tests/client/resources/download/DownloadFixture.h"

namespace lumora {
namespace {

using testing::ElementsAre;
using WebRequestManagers = DownloadFixture;

TEST_F(WebRequestManagers, ADownloadWithoutAPathOrWhoseMoveFailsIsNoSuccess) {
    // A folder with a file in it stands where the download should go, so the body arrives but the
    // final move fails.
    script->Set("occupied", folder / "folder");
    folder.Write("folder/kept", "old");
    for (const char* start : {"WebRequestManager.Instance:LuaWebRequestDownload(url, '', nil, report)",
                              "WebRequestManager.Instance:LuaWebRequestDownload(url, occupied, nil, report)",
                              "CustomWebRequestManager.Instance:LuaWebRequestDownload(url, occupied, '', "
                              "false, true, 15000, nil, report)"}) {
        // Waits for each download before the next one starts, which fixes the order of the codes
        // compared below.
        const std::size_t before = Reports().size();
        script->Run(start);
        Await(fmt::format("#reports > {}", before));
    }
    EXPECT_THAT(Reports(), ElementsAre("16", "16", "-1"));
    EXPECT_EQ(log.Count("corvawebRequest done, writeFileExp:  "), 1);
    EXPECT_EQ(folder.Read("folder/kept"), "old");
    EXPECT_FALSE(folder.Has("folder_temp"));
}

TEST_F(WebRequestManagers, TheStallLimitCountsFromTheLastProgress) {
    script->Set("url", server.Serve("/slow", {.body = body, .manner = Manner::Stall}));
    script->Run(R"(
        WebRequestManager.Instance:LuaWebRequestDownload(url, path, function(value) plain = value end, report)
        CustomWebRequestManager.Instance:LuaWebRequestDownload(url, path, md5, true, true, 12999,
            function(value) rises = (rises or 0) + 1; custom = value end, report))");
    // These five seconds pass before any progress is seen. A limit that counted from the start
    // would be at 14 seconds after the next nine, and both requests would have ended too early.
    scene.Step(5);
    Await("plain == 0.5 and custom == 0.5");

    scene.RunFor(9);
    EXPECT_THAT(Reports(), ElementsAre());
    // Eleven seconds after the last progress, the plain manager has given up and the other one has
    // not.
    scene.RunFor(2);
    EXPECT_THAT(Reports(), ElementsAre("14"));
    // This makes 12.5 seconds, and the limit of 12999 ms must have acted by now, as one cut down
    // to 12 whole seconds does.
    scene.RunFor(1.5);
    EXPECT_THAT(Reports(), ElementsAre("14", "-2"));
    // The callback is called when the progress changes and not in each frame, so a stall at one
    // half gives one call.
    EXPECT_EQ(script->Evaluate<int>("rises"), 1);
    EXPECT_FALSE(folder.Has("target_temp"));
}

TEST_F(WebRequestManagers, AFinishCallbackThatFailsIsNotCalledAgain) {
    // The error comes after the report, so a second call would show up as a third entry in the
    // list.
    script->Run(R"(
        local function finish(code) report(code); error("broken") end
        WebRequestManager.Instance:LuaWebRequestDownload(url, path, nil, finish)
        CustomWebRequestManager.Instance:LuaWebRequestDownload(url, path, md5, true, true, 15000, nil, finish))");
    Await("#reports == 2");
    Linger();
    EXPECT_THAT(Reports(), ElementsAre("200", "200"));
    EXPECT_EQ(log.Count("broken"), 2);
}

TEST_F(WebRequestManagers, AbortingFromInsideAPollEndsEverythingInSilence) {
    script->Set("url", server.Serve("/slow", {.body = body, .manner = Manner::Stall}));
    // `abort` is the progress callback of the custom requests, so it empties both managers while
    // one of them is going through its requests. Two downloads in each make sure that others are
    // still waiting at that moment.
    script->Run(R"(
        local plain, custom = WebRequestManager.Instance, CustomWebRequestManager.Instance
        local function abort() plain:AbortWebRequest(); custom:AbortWebRequest(); aborted = true end
        for i = 1, 2 do
            plain:LuaWebRequestDownload(url, path .. i, nil, report)
            custom:LuaWebRequestDownload(url, path .. i, md5, true, true, 15000, abort, report)
        end)");
    Await("aborted == true");
    server.Resume();
    Linger();
    EXPECT_THAT(Reports(), ElementsAre());
    EXPECT_FALSE(folder.Has("target1") || folder.Has("target2"));
}

TEST_F(WebRequestManagers, AScriptsOwnRequestPostsAndShowsItsFieldsToItsCallback) {
    // The last argument is false, so success leaves the body in the temporary file, and the target
    // stays "old" until the script calls `MoveTempFile`.
    script->Run(R"(
        local form = Engine.WebForm.New()
        form:AddField("level", 3)
        request = CustomWebRequest.New(url, path, md5, true, 15000, false)
        request.form = form
        request.successCallback = function(code) report(code); report(request.isDone); report(request.downloadMd5) end
        request:SendRequest())");
    Await("#reports > 0");
    EXPECT_THAT(Reports(), ElementsAre("200", "true", engine::Md5Hex(body)));
    EXPECT_EQ(server.Requests().at(0).body, "level=3");
    EXPECT_EQ(folder.Read("target"), "old");

    // The fields hold their values only during the callback. By now the request has been reset,
    // yet its temporary file can still be moved.
    script->Run("assert(not request.isDone); request:MoveTempFile()");
    EXPECT_EQ(folder.Read("target"), body);
}

TEST_F(WebRequestManagers, ARequestSentAgainFromItsCallbackRunsToItsEnd) {
    script->Set("slow", server.Serve("/slow", {.body = body, .manner = Manner::Stall}));
    // The stalled address runs into the limit of 1000 ms and makes the first report. The callback
    // sends the request to the good address, which makes the second, and that sends it once more.
    // At the third report the condition is false and the chain ends.
    script->Run(R"(
        request = CustomWebRequest.New(slow, path, md5, true, 1000, true)
        request.timeOutCallback = function()
            report("time-out")
            request.url = url
            request:SendRequest()
        end
        request.successCallback = function(code)
            report(code)
            if #reports == 2 then request:SendRequest() end
        end
        request:SendRequest())");
    Await("#reports == 3", 0.1);
    server.Resume();
    Linger();
    EXPECT_THAT(Reports(), ElementsAre("time-out", "200", "200"));
    EXPECT_FALSE(script->Evaluate<bool>("request.isDone or request.isTimeOut"));
    EXPECT_EQ(folder.Read("target"), body);
}

TEST_F(WebRequestManagers, BuffersAreReusedZeroedUntilAnAbortDropsThem) {
    const auto manager = CustomWebRequestManager::Instance();
    script->Run(
        "CustomWebRequestManager.Instance:LuaWebRequestDownload(url, path, md5, true, true, 15000, nil, "
        "report)");
    Await("#reports > 0");
    // The new size applies to new buffers only. The one that the finished download gave back keeps
    // its 204800 bytes.
    manager->SetBuffSize(16);

    const auto reused = manager->PopCacheByteData();
    EXPECT_EQ(reused->byteCache, std::vector<char>(204800));
    manager->PushByteData(reused);
    // The same buffer given back twice must be stored once. Otherwise two later users would share
    // it, and the second pop below would not give a new buffer of 16 bytes.
    manager->PushByteData(reused);
    EXPECT_EQ(manager->PopCacheByteData()->byteCache.size(), 204800U);
    const auto small = manager->PopCacheByteData();
    EXPECT_EQ(small->byteCache.size(), 16U);

    manager->PushByteData(small);
    manager->SetBuffSize(32);
    // Drops the stored buffer of 16 bytes, so the next pop has to create one of the current size.
    manager->AbortWebRequest();
    EXPECT_EQ(manager->PopCacheByteData()->byteCache.size(), 32U);
    EXPECT_NE(script->ErrorOf("CustomWebRequestManager.Instance:SetBuffSize(-1)"), "");
}

TEST_F(WebRequestManagers, ProgressHoldsBeyondFourGigabytes) {
    CustomDownloadFileHandler handler(nullptr, folder / "large", false);
    // The length is 2^33, which would become 0 in 32 bits. With 2^13 bytes received, the progress
    // must be 2^-20.
    handler.OnContentLength(std::uint64_t{1} << 33);
    handler.OnData(std::string(1 << 13, 'x'));
    EXPECT_FLOAT_EQ(handler.Progress(), 1.0f / (1 << 20));
}

}  // namespace
}  // namespace lumora
