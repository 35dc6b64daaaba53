#include <atomic>

#include "client/resources/download/HMDownloadManager.h"
#include "tests/client/resources/download/DownloadFixture.h"

namespace lumora {
namespace {

using Fault = standin::VendorDownloads::Fault;
using VendorDownload = DownloadFixture;

TEST_F(VendorDownload, EveryStartThatGoesWrongEndsInAnError) {
    // The address fails on the server too, which gives `NoResponseOnFailure` a failure to act on.
    script->Set("url", server.Url("/missing"));
    const std::pair<Fault, int> cases[] = {{Fault::NoManager, -1},
                                           {Fault::NoResult, -1},
                                           {Fault::RefusesRequests, standin::VendorDownloads::Refused},
                                           {Fault::NoResponseOnFailure, -1}};
    for (const auto& [fault, code] : cases) {
        phone.vendorDownloads.fault = fault;
        script->Run("download = LuaHmDownloader.New(url, path, '', false, 0); download:StartDownload()");
        Await("download.isDone and download.isError and download.errorMsg ~= ''");
        EXPECT_EQ(script->Evaluate<int>("download.responseCode"), code);
    }
}

TEST_F(VendorDownload, ShowsProgressIsCancelledAndResets) {
    script->Set("url", server.Serve("/slow", {.body = body, .manner = Manner::Stall}));
    // The first start has no address and must only log an error. The stop before the start must
    // not keep the second downloader from running.
    script->Run(R"(
        LuaHmDownloader.New("", path, "", false, 0):StartDownload()
        download = LuaHmDownloader.New(url, path, md5, false, 0)
        download:StopDownload()
        download:StartDownload())");
    // The server stalls after half of the 1000 bytes, so the download is certainly running when it
    // is stopped.
    Await("download.progress == 0.5 and download:GetCurDownloadSize() == 500");
    script->Run("download:StopDownload()");
    Await("download.isDone and download.isError");
    script->Run("download:StopDownload(); download:Dispose()");

    // Disposing puts the fields back to their initial values, so even `isDone` is false again
    // after the cancelled run.
    EXPECT_TRUE(
        script->Evaluate<bool>("not download.isDone and download.responseCode == -1 and download.md5 == ''"));
    // The list is exact: one error for the empty address and a single one for all three stops.
    EXPECT_THAT(log.Errors(),
                testing::ElementsAre("url is null", "cancel error : The request is not running"));
    EXPECT_NE(script->ErrorOf("download:StartDownload()"), "");
}

TEST_F(VendorDownload, APausedRequestResumesAndCallsBackOffTheMainThread) {
    // Both variables are written from the callbacks' thread and read by the test, so they have to
    // be atomic.
    std::atomic<int> percent = 0;
    std::atomic<bool> succeededOnWorker = false;
    const auto callback = std::make_shared<HMDownloadCallback>();
    callback->progressCallback = [&](int reached, std::int64_t) { percent = reached; };
    // Stays false if the callback comes on the main thread, and the wait below then fails.
    callback->successCallback = [&] { succeededOnWorker = !engine::IsMainThread(); };
    // A pause must not count as an error, so any call of this fails the test.
    callback->errorCallback = [](int, const std::string& message) { ADD_FAILURE() << message; };

    HMDownloadManager& manager = HMDownloadManager::Instance();
    const auto request = manager.NewGetRequest(server.Serve("/slow", {.body = body, .manner = Manner::Stall}),
                                               folder / "file");
    manager.Start(request, callback);
    ASSERT_TRUE(scene.WaitFor([&] { return percent == 50; }));
    EXPECT_EQ(manager.PauseRequest(request.GetId())->GetCode(), vendor::Result::SUCCESS());
    Linger();

    // The server goes on before the request does. The file must then hold the whole body, with the
    // part from before the pause neither lost nor doubled.
    server.Resume();
    manager.ResumeRequest(request, callback);
    ASSERT_TRUE(scene.WaitFor([&] { return succeededOnWorker.load(); }));
    EXPECT_EQ(folder.Read("file"), body);
}

}  // namespace
}  // namespace lumora
