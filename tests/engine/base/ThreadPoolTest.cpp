/*
 * Checks how many jobs a pool runs at once, that a throwing job costs it no thread, and what its
 * destructor does with running and waiting jobs.
 */
#include "engine/base/ThreadPool.h"

#include <gtest/gtest.h>

#include <latch>

#include "tests/support/LogCapture.h"

namespace engine {
namespace {

TEST(ThreadPool, RunsAsManyJobsAtOnceAsItHasThreadsAndOutlivesTheirErrors) {
    const LogCapture log;
    // Three jobs and the test itself must meet here, so with fewer than three working threads the
    // test would hang.
    std::latch together(4);
    ThreadPool pool(3);
    pool.Run([](const std::stop_token&) { throw std::runtime_error("broken"); });
    for (int job = 0; job < 3; ++job) pool.Run([&](const std::stop_token&) { together.arrive_and_wait(); });

    together.arrive_and_wait();
    EXPECT_EQ(log.Count("broken"), 1);
}

TEST(ThreadPool, ItsEndStopsTheRunningJobAndDropsTheWaitingOne) {
    std::latch started(1);
    bool wasStopped = false;
    bool secondRan = false;
    {
        ThreadPool pool(1);
        pool.Run([&](const std::stop_token& stop) {
            started.count_down();
            wasStopped = !SleepUnlessStopped(std::chrono::hours(1), stop);
        });
        pool.Run([&](const std::stop_token&) { secondRan = true; });
        // Without this wait the pool could end before its first job has begun.
        started.wait();
    }
    EXPECT_TRUE(wasStopped);
    EXPECT_FALSE(secondRan);
}

}  // namespace
}  // namespace engine
