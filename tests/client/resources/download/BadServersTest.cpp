/*
 * Runs every downloader against every kind of trouble that it can detect, one test for each pair.
 * A table gives the script that starts the downloader and a pattern for the outcome expected of
 * each trouble. Some downloaders report through a callback and others are polled, so a small Lua
 * function turns both into entries of the same list. Each run must give exactly one outcome, and
 * the target file may change only when the download succeeds.
 */
#include "tests/client/resources/download/DownloadFixture.h"
#include "tests/support/web/UntrustedServer.h"

namespace lumora {
namespace {

using namespace engine;

// The values index `TroubleNames` and `outcomes`, so a new one needs an entry at the same position
// in both. `Count` must stay last, as it is the size of these arrays.
enum Trouble {
    None,
    Empty,
    Refused,
    NotFound,
    ServerError,
    ShortBody,
    Stall,
    WrongMd5,
    Unwritable,
    Untrusted,
    Count
};

constexpr const char* TroubleNames[Count] = {"None",      "Empty", "Refused",  "NotFound",   "ServerError",
                                             "ShortBody", "Stall", "WrongMd5", "Unwritable", "Untrusted"};

struct Downloader {
    const char* name;
    /// Reports the outcome, or, when it is polled, defines `outcome` to read it (nil while running) and may
    /// define `install` to act on it once. `patience` is its time limit in milliseconds.
    const char* start;
    /// A pattern for the outcome of each trouble; null where the downloader does not check it.
    std::array<const char*, Count> outcomes;
};

// The outcomes stand in the order of `Trouble`. Each downloader has its own codes: a missing file
// is "404" for the first, but 7 for `HttpUtil`.
const Downloader Downloaders[] = {
    {"WebRequestManager",
     "WebRequestManager.Instance:LuaWebRequestDownload(url, path, nil, report)",
     {"200", "200", "0", "404", "500", "0", "14", nullptr, "16", "0"}},
    {"CustomWebRequestManager",
     "CustomWebRequestManager.Instance:LuaWebRequestDownload(url, path, md5, true, true, 15000, nil, report)",
     {"200", "200", "0", "404", "500", "0", "-2", "-1", "-1", "0"}},
    {"HttpUtil",
     "HttpUtil.ReadWriteTimeOut = patience; HttpUtil.NewThreadDownloadFile(path, url, md5, nil, report)",
     {"0", "0", "2", "7", "7", "16", "14", "16", "16", "9"}},
    {"WwwDownLoadManager",
     "WwwDownLoadManager.Instance:DownloadFile(path, url, nil, report)",
     {"", "", ".*connect.*", ".*404", ".*500", ".+", "Time out", nullptr, "Cannot write.*",
      ".*certificate.*"}},
    {"AssetBundleDownloader",
     R"(local download = AssetBundleDownloader.New(url, path)
        download.ReadWriteTimeout = patience
        download:StartDownload()
        function outcome()
            if not download.isDone then return end
            return download.StatusCode .. " " .. tostring(download.MD5 == md5) .. " " .. download.ErrorMessage
        end)",
     {"0 true ", "0 true ", "2 false .+", "7 false .+", "7 false .+", "16 false Read Data Error.",
      "14 false .+", nullptr, "-1 false .+", "9 false .+"}},
    {"LuaHmDownloader",
     R"(local download = LuaHmDownloader.New(url, path, md5, true, 0)
        download:StartDownload()
        function outcome()
            if not download.isDone then return end
            if download.isError then return download.responseCode .. " " .. download.errorMsg end
            return tostring(download.fileMd5 == download.md5)
        end
        function install()
            if not download.isError and download.fileMd5 == download.md5 then download:MoveTempFile() end
        end)",
     {"true", "true", "2 .+", "7 .+", "7 .+", "16 .+", "14 .+", "false", "16 .+", "9 .+"}},
};

struct Row {
    const Downloader* downloader;
    Trouble trouble;
};

// Leaves out the pairs whose pattern is null. Six downloaders with ten troubles make 60 pairs, and
// three nulls leave 57 rows. The rows point into `Downloaders`, which lives as long as the
// program.
std::vector<Row> Rows() {
    std::vector<Row> rows;
    for (const Downloader& downloader : Downloaders) {
        for (int trouble = 0; trouble < Count; ++trouble) {
            if (downloader.outcomes[trouble]) rows.push_back({&downloader, static_cast<Trouble>(trouble)});
        }
    }
    return rows;
}

class BadServers : public DownloadFixture, public testing::WithParamInterface<Row> {
protected:
    // `None` and `Unwritable` get the good file, since the second trouble lies in the folder and
    // not in the server.
    std::string UrlWith(Trouble trouble) {
        switch (trouble) {
            case Empty: return server.Serve("/file", {});
            case Refused: return TestServer::RefusedUrl();
            case NotFound: return server.Url("/missing");
            case ServerError: return server.Serve("/file", {.status = 500, .body = body});
            case ShortBody: return server.Serve("/file", {.body = body, .manner = Manner::CutShort});
            case Stall: return server.Serve("/file", {.body = body, .manner = Manner::Stall});
            // The body has the right length, so nothing but its hash can give it away.
            case WrongMd5: return server.Serve("/file", {.body = std::string(body.size(), 'x')});
            case Untrusted: return untrusted.emplace().Url();
            default: return server.Url("/good");
        }
    }

    /// Folders in the places of the temporary files stop even an administrator.
    void BlockWriting() {
        for (const char* suffix : {"_Temp", "_temp", ".temp"})
            folder.Write(std::string("target") + suffix + "/in", "use");
    }

    // Started only for the `Untrusted` rows, and kept here so that it outlives the call that
    // returns its address.
    std::optional<UntrustedServer> untrusted;
};

TEST_P(BadServers, GiveOneOutcomeAndKeepTheOldFile) {
    const auto [downloader, trouble] = GetParam();
    // An empty file is a success if its hash is that of the empty text. For `WrongMd5` this stays
    // the good body, whose hash the served one does not match.
    const std::string served = trouble == Empty ? "" : body;
    // Only a stall should reach the time limit. The others get 30 seconds, so that a slow machine
    // does not turn them into time-outs.
    const int patience = trouble == Stall ? 100 : 30'000;
    phone.vendorDownloads.patience = std::chrono::milliseconds(patience);
    script->Set("patience", patience);
    script->Set("url", UrlWith(trouble));
    script->Set("md5", Md5Hex(served));
    if (trouble == Unwritable) BlockWriting();

    // These defaults serve the downloaders that call `report` themselves. The start script of a
    // polled one replaces them, so it must run afterwards.
    script->Run("function outcome() end; function install() end");
    script->Run(downloader->start);
    // A polled outcome is installed and reported once, because the list is no longer empty after
    // that. With the default `outcome`, which gives nil, this merely waits for the callback.
    script->Run(R"(function poll()
        if #reports == 0 and outcome() then install(); report(outcome()) end
        return #reports > 0
    end)");
    // Long steps bring the scene's clock past a limit such as 15000 ms in about 50 steps, since 50
    // times 0.3 is 15 seconds.
    Await("poll()", trouble == Stall ? 0.3 : 0.001);
    // The stalled server now sends the rest, which gives a downloader that has already timed out
    // the chance to report twice or to replace the file.
    server.Resume();
    Linger();

    EXPECT_THAT(Reports(), testing::ElementsAre(
                               testing::MatchesRegex(fmt::format("({})", downloader->outcomes[trouble]))));
    // Reads a polled outcome again after the wait. For a downloader with a callback, `outcome` is
    // nil and the first report is compared with itself.
    EXPECT_EQ(script->Evaluate<std::string>("outcome() or reports[1]"), Reports().at(0))
        << "a polled outcome changed later";
    EXPECT_EQ(folder.Read("target"), trouble == None || trouble == Empty ? served : "old");
}

INSTANTIATE_TEST_SUITE_P(, BadServers, testing::ValuesIn(Rows()), [](const testing::TestParamInfo<Row>& row) {
    return fmt::format("{}_{}", row.param.downloader->name, TroubleNames[row.param.trouble]);
});

}  // namespace
}  // namespace lumora
