/*
 * Pings the loopback address and expects an answer only where the process may open an ICMP socket,
 * which it finds out by trying.
 */
#include "engine/net/Ping.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <unistd.h>

#include "tests/support/TestScene.h"

namespace engine {
namespace {

bool SystemAllowsIcmp() {
    // Either kind of socket is enough; the first that opens is closed again and settles the
    // answer.
    for (const int type : {SOCK_DGRAM, SOCK_RAW}) {
        const int probe = socket(AF_INET, type, IPPROTO_ICMP);
        if (probe >= 0) return close(probe) == 0;
    }
    return false;
}

TEST(Ping, LoopbackAnswersWhereTheSystemAllowsIt) {
    TestScene scene;
    const Ping nowhere("");
    const Ping loopback("127.0.0.1");
    if (SystemAllowsIcmp()) {
        EXPECT_TRUE(scene.WaitFor([&] { return loopback.IsDone(); }));
    } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_FALSE(loopback.IsDone());
    }
    EXPECT_EQ(nowhere.Time(), -1);
}

}  // namespace
}  // namespace engine
