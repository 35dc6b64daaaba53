/*
 * Checks that a quit asked for on another thread cuts a running sleep short: it comes after 100
 * milliseconds, and the sleep of an hour must end within a minute.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

TEST(Time, ASleepEndsWhenAQuitIsAskedFor) {
    std::jthread quitter([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        FrameLoop::Quit();
    });
    const auto start = std::chrono::steady_clock::now();
    Time::Sleep(3600);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::minutes(1)) << "the hour was slept";
    EXPECT_TRUE(FrameLoop::IsQuitting());
}

}  // namespace
}  // namespace engine
