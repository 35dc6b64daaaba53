/*
 * Tests the downloaders that work on threads of their own, along with the legacy manager. Progress
 * and finish records travel from the threads to a pump that runs with the frames of the scene, so
 * the tests step the scene to see any callback. Most of them hold a download at a known point,
 * with a stalled server, a speed limit or a silent name server, and then stop, dispose or shut
 * down. What must hold afterwards is that no stray callback arrives and that the old file is
 * untouched.
 */
#include "client/resources/download/AssetBundleDownloader.h"
#include "client/resources/download/HttpUtil.h"
#include "client/resources/download/WwwDownLoadManager.h"
#include "tests/client/resources/download/DownloadFixture.h"
#include "tests/support/names/SilentNames.h"

namespace lumora {
namespace {

using testing::ElementsAre;
using ThreadedDownloaders = DownloadFixture;

TEST_F(ThreadedDownloaders, ProgressAddsUpAndAFinishMayStartTheNextDownload) {
    // `bytes` is never reset, so the reports are 1000 after the first body and 2000 after both.
    // The second download starts inside the finish callback of the first, and its folder "targets"
    // does not exist yet.
    script->Run(R"(
        bytes = 0
        local function count(added) bytes = bytes + added end
        HttpUtil.ThreadDownloadFile(path, url, count, function()
            report(bytes)
            HttpUtil.ThreadDownloadFile(path .. "s/next", url, count, function() report(bytes) end)
        end))");
    Await("#reports == 2");
    EXPECT_THAT(Reports(), ElementsAre("1000", "2000"));
    EXPECT_EQ(folder.Read("targets/next"), body);
    EXPECT_EQ(log.Count("pop byteData in "), 1);
}

TEST_F(ThreadedDownloaders, AStoppedDownloadStaysStoppedWhenTheNextClearsTheFlag) {
    script->Set("slow", server.Serve("/slow", {.body = body, .manner = Manner::Stall}));
    script->Run(
        "calls = 0; HttpUtil.ThreadDownloadFile(path, slow, function() calls = calls + 1 end, report)");
    // A first progress call proves that the download is under way before it is stopped.
    Await("calls > 0");
    // Starting the second download clears the stop flag while the first may not have noticed it
    // yet. The first must stay stopped all the same.
    script->Run(R"(
        HttpUtil.StopLuaDownloadThread()
        assert(HttpUtil.IsStop and HttpUtil.PopByteData() == nil)
        HttpUtil.ThreadDownloadFile(path .. "2", url, nil, function(code) report("second " .. code) end))");
    server.Resume();
    Await("#reports > 0");
    Linger();

    // After the wait, one more step must not raise the count. If it did, the record of the stopped
    // download would still be called in each frame.
    const int calls = script->Evaluate<int>("calls");
    scene.Step();
    EXPECT_EQ(script->Evaluate<int>("calls"), calls) << "the progress record is still in the pump";
    EXPECT_THAT(Reports(), ElementsAre("second 0"));
    EXPECT_EQ(folder.Read("target"), "old");
    EXPECT_TRUE(log.Has("pop byteData in 2")) << "the count goes on after a stop";
}

TEST_F(ThreadedDownloaders, TheProgressOfAFailedDownloadLeavesThePumpUncalled) {
    const struct {
        // The last address has a scheme that the downloader does not handle, which must end in a
        // code as well and not in an exception.
        std::string url;
        int code;
    } failures[] = {{server.Url("/missing"), 7},
                    {server.Serve("/cut", {.body = body, .manner = Manner::CutShort}), 16},
                    {"ftp://127.0.0.1/file", 16}};
    for (const auto& [url, code] : failures) {
        int calls = 0;
        auto record = HttpUtil::CreateThreadCallBack(ThreadCallBack::Waiting, [&](auto) { ++calls; }, 0);
        // Watches the record without keeping it alive. Once `record` is reset, only the pump could
        // still hold it, so its expiry shows that the pump let go.
        const std::weak_ptr<ThreadCallBack> watched = record;
        // Called directly, so the download runs on the test's own thread and is over before the
        // frames are stepped.
        EXPECT_EQ(HttpUtil::ReceiveData(url, folder / "target_temp", record), code) << url;
        record.reset();
        scene.StepFrames(2);
        EXPECT_TRUE(watched.expired()) << url;
        EXPECT_EQ(calls, 0) << url;
    }
}

TEST_F(ThreadedDownloaders, AWrongMd5IsLoggedAndItsFileDeleted) {
    // The hash "00" can match no file, so the temporary file must be refused and removed.
    EXPECT_FALSE(HttpUtil::SaveFileAndEqualsMD5(folder.Write("target_temp", "new"), folder / "target", "00"));
    EXPECT_TRUE(
        log.Has("assetMd5 no same :" + folder / "target" + ",   md5: 00, curMd5: " + engine::Md5Hex("new")));
    EXPECT_FALSE(folder.Has("target_temp"));
}

TEST_F(ThreadedDownloaders, ABodyWithoutALengthFailsThoughItIsWhole) {
    // Without a length the end of the body cannot be told from a broken connection. The total
    // stays -1, the code is 16, and all 1000 bytes remain in the temporary file without reaching
    // the target.
    AssetBundleDownloader download(server.Serve("/open", {.body = body, .manner = Manner::NoLength}),
                                   folder / "target");
    download.StartDownload();
    ASSERT_TRUE(scene.WaitFor([&] { return download.CurrentStatus().isDone; }));

    const AssetBundleDownloader::Status status = download.CurrentStatus();
    EXPECT_EQ(std::tie(status.StatusCode, status.TotalSize, status.ErrorMessage),
              std::tuple(16, -1, "Read Data Error."));
    EXPECT_EQ(folder.Read("target.temp"), body);
    EXPECT_EQ(folder.Read("target"), "old");
}

TEST_F(ThreadedDownloaders, DisposingEndsAThrottledDownloadAtOnce) {
    // The buffer takes 250 of the 1000 bytes, and the limit then holds the download back. That is
    // why the progress is 0.25 when it is disposed.
    script->Run(R"(
        download = AssetBundleDownloader.New(url, path)
        download.BufferSize, download.DownloadSpeedLimit, download.ThreadPriority = 250, 3600000, 0
        download:StartDownload())");
    Await("download.DownloadedSize > 0");
    // The checks share a script with `Dispose`, so no frame can pass between them and the state
    // must be final when the call returns.
    script->Run(
        "download:Dispose(); assert(download.isDone and download.StatusCode == -1 and download.Progress == "
        "0.25)");
    EXPECT_NE(script->ErrorOf("download:StartDownload()"), "");
    EXPECT_EQ(folder.Read("target"), "old");
}

TEST_F(ThreadedDownloaders, DisposingADownloadWhoseNameIsBeingLookedUpEndsItAtOnce) {
    script->Set("url", fmt::format("http://{}/file", engine::SilentHost));
    script->Run("download = AssetBundleDownloader.New(url, path); download:StartDownload()");
    ASSERT_TRUE(scene.WaitFor([] { return engine::SilentLookUpsUnderway() == 1; }));
    script->Run("download:Dispose()");
    // The look-up is still unanswered after `Dispose` has returned, so the call cannot have waited
    // for it.
    EXPECT_EQ(engine::SilentLookUpsUnderway(), 1) << "the download waited for the name server";
    EXPECT_TRUE(script->Evaluate<bool>("download.isDone and download.StatusCode == -1"));
    EXPECT_EQ(folder.Read("target"), "old");
}

TEST_F(ThreadedDownloaders, TheLegacyDownloaderTellsItsProgressAndThenItsEnd) {
    script->Run(
        "WwwDownLoadManager.Instance:DownloadFile(path, url, report, function(e) report('end ' .. e) end)");
    Await("#reports > 1 and reports[#reports]:sub(1, 3) == 'end'");
    const std::vector<std::string> reports = Reports();
    // How many progress reports come before is left open. Only the last two are fixed: full
    // progress, then an end without an error text.
    EXPECT_THAT(std::vector(reports.end() - 2, reports.end()), ElementsAre("1", "end "));
    EXPECT_EQ(folder.Read("target"), body);
}

// Uses no fixture, because `DownloadFixture` adds the scene object whose absence is tested first.
TEST(WwwDownLoadManager, IsNoneWithoutTheObjectOfTheDownloadService) {
    RegisterDownloadTypes();
    engine::TestScene scene;
    EXPECT_FALSE(WwwDownLoadManager::Instance());
    scene.Add("MainScritp");
    EXPECT_TRUE(WwwDownLoadManager::Instance());
}

TEST_F(ThreadedDownloaders, TheProgramMayEndWhileEveryKindIsRunning) {
    script->Set("url", server.Serve("/slow", {.body = body, .manner = Manner::Stall}));
    script->Run(R"(
        HttpUtil.ThreadDownloadFile(path .. 1, url, function() end, report)
        threaded = AssetBundleDownloader.New(url, path .. 2)
        threaded:StartDownload()
        LuaHmDownloader.New(url, path .. 3, md5, true, 0):StartDownload()
        WwwDownLoadManager.Instance:DownloadFile(path .. 4, url, nil, report)
        WebRequestManager.Instance:LuaWebRequestDownload(url, path .. 5, nil, report)
        CustomWebRequestManager.Instance:LuaWebRequestDownload(url, path .. 6, md5, true, true, 15000, nil, report))");
    // All six requests must have reached the server, or the shutdown would meet downloads that had
    // not started.
    ASSERT_TRUE(scene.WaitFor([&] { return server.Requests().size() == 6; }));
    engine::FrameLoop::Shutdown();
    EXPECT_THAT(Reports(), ElementsAre());
}

}  // namespace
}  // namespace lumora
