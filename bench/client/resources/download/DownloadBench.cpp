/*
 * Measures two costs of downloading: recording a finished file in the asset list, and the memory
 * that a large streamed download needs. The first compares the median time of a report between a
 * short and a long list, while a writer works in the background. The second serves 512 MB from one
 * repeated megabyte and watches the peak of memory until the callback delivers a code.
 */
#include <algorithm>
#include <chrono>

#include "bench/support/Bench.h"
#include "client/resources/bundles/ResourceRoots.h"
#include "client/resources/download/CustomWebRequestManager.h"
#include "client/resources/download/WwwDownLoadFile.h"
#include "engine/base/Files.h"
#include "engine/base/Hashes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestScene.h"
#include "tests/support/web/TestServer.h"

namespace lumora {
namespace {

using namespace engine;

/// Each report asks for a write, and they come over half a second, so the writer is at work meanwhile.
double MedianReportSeconds(TestScene& scene, int listSize) {
    // An odd number, so that the sorted element 500 is the exact middle.
    constexpr int Reports = 1001;
    const auto entry = [](int index) { return fmt::format("assets/art/model/{}.ab", index); };
    AssetInfoTable list;
    for (int index = 0; index < listSize; ++index) list[entry(index)] = {entry(index), "1000", Md5Hex("old")};
    ReplaceFile(CacheRoot() + AssetInfoFile, WriteAssetList(list));
    ReplaceFile(CacheRoot() + LanguageAssetInfoFile("CN"), "[]");

    const LogCapture log;
    // The end of loading is recognised by a log message, so ordinary messages must pass the filter
    // until it has come. Afterwards they are shut out, to keep logging out of the timing.
    Log::SetFilter(LogType::Log);
    const auto service = scene.Add<WwwDownLoadFile>();
    service->SetAssetInfos();
    EXPECT_TRUE(scene.WaitFor([&] { return log.Has("_localMLAssetInfoDic"); }));
    Log::SetFilter(LogType::Error);

    const std::string md5 = Md5Hex("new");
    std::vector<double> seconds;
    for (int report = 0; report < Reports; ++report) {
        // 7919 is prime and divides neither list size, so the reports jump about the list instead
        // of running along it. With 200 entries they go to 0, 119, 38 and so on. Report 0 hits
        // entry 0, which is checked at the end.
        const std::string path = entry(report * 7919 % listSize);
        seconds.push_back(bench::Seconds([&] { service->UpdateAssetInfo(path, true, md5, "2000"); }));
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    // Comes before the file is read, which must by then hold the reported hash.
    service->Destroy();
    EXPECT_EQ(ReadAssetList(ReadFile(CacheRoot() + AssetInfoFile)).at(entry(0)).Md5, md5);
    std::ranges::sort(seconds);
    // The median ignores the few reports that happen to meet a disturbance.
    return seconds[Reports / 2];
}

TEST(Downloads, AReportCostsTheSameInAnyList) {
    const TempFolder folder;
    Application::Configure({.dataFolder = folder.Path()});
    TestScene scene;
    const double small = MedianReportSeconds(scene, 200);
    bench::AtMost("median report, 20,000 entries / 200", MedianReportSeconds(scene, 20'000) / small, 3);
}

TEST(Downloads, AStreamedDownloadNeedsLittleMemory) {
    constexpr int Megabytes = 512;
    const std::string megabyte(1 << 20, 'x');
    Md5 expected;
    // Hashed piece by piece, so the expected value of 512 MB never needs more than one megabyte
    // here.
    for (int copy = 0; copy < Megabytes; ++copy) expected.Add(megabyte);

    const TempFolder folder;
    TestServer server;
    TestScene scene;
    const std::string url = server.Serve("/large", {.body = megabyte, .copies = Megabytes});
    std::string code;
    // The wait belongs inside the measurement, since the download goes on after the call that
    // starts it.
    const double added = bench::PeakMegabytesAdded([&] {
        CustomWebRequestManager::Instance()->LuaWebRequestDownload(
            url, folder / "large", expected.Hex(), true, true, 15'000, nullptr,
            [&](const std::string& given) { code = given; });
        EXPECT_TRUE(scene.WaitFor([&] { return !code.empty(); }));
    });
    // Without this, a download that failed early would pass as one that needs little memory.
    EXPECT_EQ(code, "200");
    bench::AtMost("MB added by a streamed 512 MB download with MD5", added, 32);
}

}  // namespace
}  // namespace lumora
