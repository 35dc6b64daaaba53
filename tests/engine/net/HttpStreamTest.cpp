/*
 * Reads whole replies from a local server through a blocking stream and checks the body or the
 * failure code. Fetch turns both outcomes into one string, so a table can list them side by side.
 * Tests that need a stop run Fetch on a second thread and wait until the server has seen its
 * request, so that the stop meets a connection in use.
 */
#include "engine/net/HttpStream.h"

#include <gmock/gmock.h>

#include <array>
#include <future>

#include "tests/support/OpenDescriptors.h"
#include "tests/support/web/TestServer.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using Manner = TestServer::Manner;

/// The body, or the number of the failure.
std::string Fetch(const HttpStreamRequest& request, const std::stop_token& stop = {}) {
    try {
        HttpStream stream(request, stop);
        std::string body;
        // Three bytes at a time force several reads even for short bodies: the 14 characters of
        // "the whole body" need at least five. A read of zero bytes ends the loop.
        std::array<char, 3> buffer{};
        while (const std::size_t count = stream.Read(buffer)) body.append(buffer.data(), count);
        return body;
    } catch (const HttpError& error) {
        return std::to_string(static_cast<int>(error.Failure()));
    }
}

TEST(HttpStream, GivesTheBodyOrTheCodeOfItsFailure) {
    TestServer server;
    const std::string silent = server.Serve("/silent", {.manner = Manner::Silent});
    const std::string stall = server.Serve("/stall", {.body = "abcd", .manner = Manner::Stall});
    // A server that never answers is bounded by timeout, one that stalls within the body by
    // readTimeout, and both give the same code.
    const std::pair<HttpStreamRequest, std::string> cases[] = {
        {{.url = server.Serve("/a", {.body = "the whole body"}), .keepAlive = false}, "the whole body"},
        {{.url = server.Serve("/empty", {})}, ""},
        {{.url = TestServer::RefusedUrl()}, "2"},
        {{.url = server.Url("/missing")}, "7"},
        {{.url = server.Serve("/nonsense", {.status = 0})}, "11"},
        {{.url = silent, .timeout = 50ms}, "14"},
        {{.url = stall, .readTimeout = 50ms}, "14"},
        {{.url = server.Serve("/cut", {.body = "abcd", .manner = Manner::CutShort})}, "16"},
        {{.url = "file:///dev/null"}, "16"},
    };
    for (const auto& [request, expected] : cases) EXPECT_EQ(Fetch(request), expected) << request.url;
    // The case for "/a" runs first and is the one that turns keepAlive off, so its head is at the
    // front.
    EXPECT_THAT(server.Requests().front().head, testing::HasSubstr("Connection: close"));
}

TEST(HttpStream, WaitsForAFreeConnectionAndAStopEndsEveryWait) {
    TestServer server;
    const std::string stall = server.Serve("/stall", {.body = "abcd", .manner = Manner::Stall});
    const std::string quick = server.Serve("/quick", {.body = "ok"});
    std::stop_source stop;
    // The lambda borrows locals of the test, which outlive the thread because the future of
    // std::async waits for it when destroyed.
    auto stalled = std::async(std::launch::async, [&] { return Fetch({.url = stall}, stop.get_token()); });
    while (server.Requests().empty()) std::this_thread::yield();

    EXPECT_EQ(Fetch({.url = quick, .connectionLimit = 1, .timeout = 50ms}), "14");
    // The request that timed out was still waiting for its turn, so the server never saw it.
    EXPECT_EQ(server.Requests().size(), 1U);
    stop.request_stop();
    // This one sets no time limit, and gets its turn once the stopped transfer lets its connection
    // go.
    EXPECT_EQ(Fetch({.url = quick, .connectionLimit = 1}), "ok");
    EXPECT_EQ(stalled.get(), "6");
}

TEST(HttpStream, LeavesNoDescriptorOpenAfterATimeOutOrAStop) {
    // Taken before the server exists, so the inner scope must end before the lists are compared;
    // otherwise the server's own sockets would count as left open.
    const std::vector<std::string> before = OpenDescriptors();
    {
        TestServer server;
        const std::string silent = server.Serve("/silent", {.manner = Manner::Silent});
        const std::string stall = server.Serve("/stall", {.body = "abcd", .manner = Manner::Stall});
        EXPECT_EQ(Fetch({.url = silent, .timeout = 50ms}), "14");
        EXPECT_EQ(Fetch({.url = stall, .readTimeout = 50ms}), "14");

        std::stop_source stop;
        auto stopped =
            std::async(std::launch::async, [&] { return Fetch({.url = stall}, stop.get_token()); });
        while (server.Requests().size() < 3) std::this_thread::yield();
        // By now the third request has arrived, so the stop ends a transfer rather than an attempt
        // to connect.
        stop.request_stop();
        EXPECT_EQ(stopped.get(), "6");
    }
    EXPECT_THAT(DescriptorsOpenedSince(before), testing::IsEmpty());
}

}  // namespace
}  // namespace engine
