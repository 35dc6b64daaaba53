#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace engine {

/// Runs jobs that may block on threads of its own, which it starts as they are needed.
///
/// Destroying the pool drops the jobs that have not begun, asks the running ones to stop and waits for them.
/// An exception that leaves a job is logged.
class ThreadPool {
public:
    /// A long job watches the token, so that the pool's end does not wait for it.
    using Job = std::function<void(std::stop_token)>;

    /// The pool of the process. It ends when the process does.
    static ThreadPool& Shared();

    explicit ThreadPool(std::size_t maxThreads);
    ~ThreadPool();

    /// Jobs begin in the order given. May be called from any thread, also from a job.
    void Run(Job job);

private:
    void Work(const std::stop_token& stop);
    Job AwaitJob(const std::stop_token& stop);

    const std::size_t maxThreads;
    std::stop_source ending;
    std::mutex mutex;
    std::condition_variable_any jobAdded;
    std::deque<Job> jobs;
    std::size_t idleThreads = 0;
    std::vector<std::thread> threads;
};

/// Sleeps for `duration`, or until a stop is requested. Returns false in that case.
bool SleepUnlessStopped(std::chrono::milliseconds duration, const std::stop_token& stop);

}  // namespace engine
