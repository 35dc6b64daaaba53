/*
 * Sends requests to a local server, to local files and to addresses that fail, and checks results,
 * saved files, bytes on the wire and open descriptors. Bytes arrive on a thread of their own,
 * while completion and handler calls need the scene to step, so nearly every test sends first and
 * then waits through the scene. The fixture's Finished does both for simple cases. Tests that need
 * a request caught halfway wait for the server's record or the byte count before they act.
 */
#include "engine/net/WebRequest.h"

#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Zip.h"
#include "engine/net/SimpleDownload.h"
#include "tests/support/OpenDescriptors.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestScene.h"
#include "tests/support/names/SilentNames.h"
#include "tests/support/web/TestServer.h"
#include "tests/support/web/UntrustedServer.h"

namespace engine {
namespace {

using testing::HasSubstr;
using Manner = TestServer::Manner;

// Counts what a request hands over and checks the terms of each call: on the main thread, after
// the length is known, and in pieces no larger than the buffer lent out. It therefore suits only
// replies that state a length.
class Collector : public DownloadHandler {
public:
    std::span<char> ReceiveBuffer() override { return buffer; }
    void OnContentLength(std::uint64_t given) override { length = given; }
    void OnComplete() override { ++completions; }
    float Progress() const override { return 0.25f; }

    bool OnData(std::string_view piece) override {
        EXPECT_TRUE(IsMainThread());
        EXPECT_NE(length, 0U);
        EXPECT_LE(piece.size(), buffer.size());
        received += piece.size();
        // False refuses the piece, and the request then ends as a handler error without
        // OnComplete.
        return accepts;
    }

    std::vector<char> buffer = std::vector<char>(50'000);
    bool accepts = true;
    std::uint64_t length = 0;
    std::uint64_t received = 0;
    int completions = 0;
};

class WebRequestTest : public testing::Test {
protected:
    // Sends the request and steps the scene until it is done. Even a request that fails at once
    // must not be done when Send returns, so callers get time to react. It hands back the same
    // request so that checks can be chained.
    std::shared_ptr<WebRequest> Finished(const std::shared_ptr<WebRequest>& request) {
        EXPECT_FALSE(request->Send()->IsDone());
        EXPECT_TRUE(scene.WaitFor([&] { return request->IsDone(); }));
        return request;
    }

    // Members are destroyed in reverse order: the scene goes first, then the server, and the
    // folder last, after whatever might still write into it.
    TempFolder folder;
    TestServer server;
    TestScene scene;
};

TEST_F(WebRequestTest, TellsSuccessFromProtocolAndConnectionErrors) {
    // A redirect from the web to this file must fail with no text, or a server could have local
    // files read.
    const std::string secret = folder.Write("secret", "local");
    const auto redirect = [&](const std::string& path, const std::string& to) {
        return server.Serve(path, {.status = 302, .headerLines = "Location: " + to + "\r\n"});
    };
    const UntrustedServer untrusted;
    // A byte order mark is dropped from the text. A status of 500 keeps both its number and its
    // body, while a reply cut short reports status 0 yet keeps the half that came: "12" of "1234".
    const struct {
        std::string url;
        WebResult result;
        int status;
        std::string text;
    } cases[] = {
        {server.Serve("/a", {.body = "\xEF\xBB\xBFhello"}), WebResult::Success, 200, "hello"},
        {server.Serve("/open", {.body = "no length", .manner = Manner::NoLength}), WebResult::Success, 200,
         "no length"},
        {redirect("/moved", "/a"), WebResult::Success, 200, "hello"},
        {server.Serve("/down", {.status = 500, .body = "sorry"}), WebResult::ProtocolError, 500, "sorry"},
        {server.Serve("/cut", {.body = "1234", .manner = Manner::CutShort}), WebResult::ConnectionError, 0,
         "12"},
        {redirect("/steal", "file://" + secret), WebResult::ConnectionError, 0, ""},
        {redirect("/loop", "/loop"), WebResult::ConnectionError, 0, ""},
        {TestServer::RefusedUrl(), WebResult::ConnectionError, 0, ""},
        {untrusted.Url(), WebResult::ConnectionError, 0, ""},
        {"ftp://127.0.0.1/a", WebResult::ConnectionError, 0, ""},
        {"", WebResult::ConnectionError, 0, ""},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.url);
        const auto request = Finished(WebRequest::Get(expected.url));
        EXPECT_EQ(request->Result(), expected.result);
        EXPECT_EQ(request->Status(), expected.status);
        EXPECT_EQ(request->Text(), expected.text);
        EXPECT_EQ(request->ErrorText().empty(), request->Succeeded());
    }
}

TEST_F(WebRequestTest, ReadsEveryFormOfLocalLocation) {
    const std::string path = folder.Write("a b.txt", "local");
    ZipWriter package(folder / "game.zip");
    package.Add("assets/a.txt", "local");
    package.Finish();

    // Plain paths take the space in the name as it is. In the jar form, the part after the
    // exclamation mark names an entry inside the archive.
    for (const std::string& location :
         {path, "file://" + path, "file:///" + path, "jar:file://" + folder / "game.zip!/assets/a.txt"}) {
        EXPECT_EQ(Finished(WebRequest::Get(location))->Text(), "local") << location;
        // One more letter names something that does not exist, which must fail in each of the
        // forms.
        EXPECT_EQ(Finished(WebRequest::Get(location + "x"))->Result(), WebResult::ConnectionError)
            << location;
    }
}

TEST_F(WebRequestTest, EncodesPathsAndFormsAndKeepsItsConnection) {
    WebForm form;
    form.AddField("error", "a&b=c 失");
    form.AddField("time", 17);
    const auto post = WebRequest::Post(server.Url("/a b/图%41.ab?1"), form);
    post->SetHeader("X-Empty", "");
    // A line break in a value would begin a header line of its own, so it is refused, and the
    // request can still be sent afterwards.
    EXPECT_THROW(post->SetHeader("X-Bad", "a\r\nHost: b"), Error);
    Finished(post);
    // A request can be sent only once.
    EXPECT_THROW(post->Send(), Error);

    // The length is given because the literal would otherwise end at its zero byte, which the body
    // has to keep.
    const SimpleDownload simple(server.Serve("/echo", {.body = "done"}), std::string("a\0b", 3),
                                {{"X-Name", "v"}});
    ASSERT_TRUE(scene.WaitFor([&] { return simple.IsDone(); }));
    EXPECT_EQ(simple.Text(), "done");

    const auto seen = server.Requests();
    // The space and the three UTF-8 bytes of the character are escaped. "%41" is an escape already
    // and stays as it is instead of becoming "%2541", and the question mark still begins the
    // query.
    EXPECT_EQ(seen.at(0).target, "/a%20b/%E5%9B%BE%41.ab?1");
    // Within a value, "&" and "=" are escaped, as they would otherwise split the field in two.
    EXPECT_EQ(seen.at(0).body, "error=a%26b%3Dc%20%E5%A4%B1&time=17");
    EXPECT_THAT(seen.at(0).head,
                HasSubstr("Content-Type: application/x-www-form-urlencoded\r\nX-Empty:\r\n"));
    EXPECT_EQ(seen.at(1).body, std::string("a\0b", 3));
    EXPECT_THAT(seen.at(1).head, HasSubstr("X-Name: v\r\n"));
    // Both kinds of request share one kept connection, even though the first asked for a path that
    // is not served.
    EXPECT_EQ(server.ConnectionCount(), 1U);
}

TEST_F(WebRequestTest, SavesToAFileWithProgressAndLeavesItAloneOnceAborted) {
    const std::string url = server.Serve("/slow", {.body = "12345678", .manner = Manner::Stall});
    const auto kept = WebRequest::Get(url);
    const auto aborted = WebRequest::Get(url);
    // Nothing here creates the folder "new"; saving has to do it.
    kept->SaveTo(folder / "new/kept");
    aborted->SaveTo(folder / "new/aborted");
    kept->Send();
    aborted->Send();
    // The server stops after 4 of the 8 bytes, which is a progress of 0.5.
    ASSERT_TRUE(scene.WaitFor([&] { return kept->Progress() == 0.5f && aborted->DownloadedBytes() == 4; }));

    aborted->Abort();
    // An abort counts at once, without a step of the scene.
    EXPECT_TRUE(aborted->IsDone());
    server.Resume();
    ASSERT_TRUE(scene.WaitFor([&] { return kept->IsDone(); }));
    EXPECT_EQ(folder.Read("new/kept"), "12345678");
    // The file keeps the half written before the abort, although the server has since gone on
    // sending.
    EXPECT_EQ(folder.Read("new/aborted"), "1234");

    // A folder cannot be opened as a file, and each write to /dev/full fails for want of space.
    // Both are the handler's failure, not the connection's.
    for (const std::string& unwritable : {folder / "new", std::string("/dev/full")}) {
        const auto request = WebRequest::Get(url);
        request->SaveTo(unwritable);
        EXPECT_EQ(Finished(request)->Result(), WebResult::HandlerError) << unwritable;
    }
}

TEST_F(WebRequestTest, AStreamWaitsForTheMainThreadAndEndsWhenRefused) {
    constexpr std::uint64_t Megabyte = 1 << 20;
    // One megabyte sent 24 times gives a reply far larger than what may wait in memory.
    const std::string url = server.Serve("/large", {.body = std::string(Megabyte, 'x'), .copies = 24});
    const auto collector = std::make_shared<Collector>();
    const auto request = WebRequest::Get(url);
    request->StreamTo(collector);
    request->Send();
    while (request->DownloadedBytes() < 4 * Megabyte) std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // The scene has not stepped yet, so nothing has taken the data. The transfer must pause by
    // itself soon after 4 megabytes instead of filling memory during the sleep.
    EXPECT_LT(request->DownloadedBytes(), 5 * Megabyte);

    ASSERT_TRUE(scene.WaitFor([&] { return request->IsDone(); }));
    EXPECT_EQ(collector->received, 24 * Megabyte);
    EXPECT_EQ(collector->length, 24 * Megabyte);
    EXPECT_EQ(collector->completions, 1);

    collector->accepts = false;
    const auto refused = WebRequest::Get(url);
    refused->StreamTo(collector);
    EXPECT_EQ(Finished(refused)->Result(), WebResult::HandlerError);
    // The count still stands at 1 from the first download, as a refused one never completes.
    EXPECT_EQ(collector->completions, 1);
}

TEST_F(WebRequestTest, OneThatNobodyHoldsIsStillSentAndOneTimesOut) {
    const std::string url = server.Serve("/silent", {.manner = Manner::Silent});
    // The only pointer to this request is gone at the end of the line, so the request has to stay
    // alive by itself until it is sent.
    WebRequest::PostBytes(url, "report")->Send();
    const auto impatient = WebRequest::Get(url);
    impatient->SetTimeout(1);
    EXPECT_EQ(Finished(impatient)->Result(), WebResult::ConnectionError);
    EXPECT_TRUE(scene.WaitFor([&] { return server.Requests().size() == 2; }));
}

TEST(WebRequest, LeavesNoDescriptorOpenAfterATimeOutOrAnAbort) {
    const TempFolder folder;
    TestScene scene;
    // The first request starts the thread that moves the bytes, with what it keeps for good.
    const auto first = WebRequest::Get(TestServer::RefusedUrl())->Send();
    ASSERT_TRUE(scene.WaitFor([&] { return first->IsDone(); }));

    const struct {
        const char* what;
        Manner manner;
        bool isSaved;
        bool isAborted;
    } cases[] = {
        {"a silent server's time-out", Manner::Silent, false, false},
        {"a stalled download's time-out", Manner::Stall, true, false},
        {"an abort while the server is silent", Manner::Silent, false, true},
        {"an abort in the middle of a download", Manner::Stall, true, true},
    };
    for (const auto& [what, manner, isSaved, isAborted] : cases) {
        // Taken anew for each case and before its server starts, so a leak is blamed on the case
        // that caused it.
        const std::vector<std::string> before = OpenDescriptors();
        {
            TestServer server;
            const auto request =
                WebRequest::Get(server.Serve("/file", {.body = "12345678", .manner = manner}));
            if (isSaved) request->SaveTo(folder / "file");
            if (!isAborted) request->SetTimeout(1);
            request->Send();
            // The request must have reached the server, and a stalled one must have delivered 4 of
            // its 8 bytes. Without this wait an abort could come before there is a connection to
            // leak.
            ASSERT_TRUE(scene.WaitFor([&] {
                return server.Requests().size() == 1 &&
                       (manner != Manner::Stall || request->DownloadedBytes() == 4);
            })) << what;
            if (isAborted) request->Abort();
            ASSERT_TRUE(scene.WaitFor([&] { return request->IsDone(); })) << what;
            EXPECT_EQ(request->Result(), WebResult::ConnectionError) << what;
            // The server holds its side open, so the connection goes only when the client lets it go.
            const std::string url = server.Url();
            // The port follows the last colon; the first one belongs to the scheme.
            const int port = std::stoi(url.substr(url.rfind(':') + 1));
            EXPECT_TRUE(scene.WaitFor([&] { return ConnectionsToPort(port) == 0; })) << what;
        }
        EXPECT_THAT(DescriptorsOpenedSince(before), testing::IsEmpty()) << what;
    }
}

TEST(WebRequest, OneThatEndsWhileItsNameIsLookedUpWaitsForNoAnswerAndHoldsUpNoOther) {
    TestScene scene;
    for (const bool isAborted : {true, false}) {
        SCOPED_TRACE(isAborted ? "an abort" : "a time-out");
        // The look-up of the first pass may still be running in the second, so later counts are
        // compared with this one and not with zero.
        const int underway = SilentLookUpsUnderway();
        const auto lost = WebRequest::Get(fmt::format("http://{}/file", SilentHost));
        if (!isAborted) lost->SetTimeout(1);
        lost->Send();
        // Only once the look-up has begun does an abort or a time-out meet it halfway.
        ASSERT_TRUE(scene.WaitFor([&] { return SilentLookUpsUnderway() > underway; }));
        if (isAborted) lost->Abort();
        ASSERT_TRUE(scene.WaitFor([&] { return lost->IsDone(); }));

        // A refused port fails at once, unless the one thread of all requests is held.
        const auto next = WebRequest::Get(TestServer::RefusedUrl())->Send();
        ASSERT_TRUE(scene.WaitFor([&] { return next->IsDone(); }));
        // Both requests are done while the look-up still runs, which shows that neither waited for
        // it.
        EXPECT_GT(SilentLookUpsUnderway(), underway) << "the requests waited for the name server";
        EXPECT_EQ(lost->Result(), WebResult::ConnectionError);
        EXPECT_EQ(next->Result(), WebResult::ConnectionError);
    }
}

}  // namespace
}  // namespace engine
