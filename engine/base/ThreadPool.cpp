#include "engine/base/ThreadPool.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

namespace {

/// The shared pool's jobs mostly wait for a network or a disk, so the number of cores is no guide.
constexpr std::size_t SharedThreads = 16;

}  // namespace

ThreadPool& ThreadPool::Shared() {
    static ThreadPool pool(SharedThreads);
    return pool;
}

ThreadPool::ThreadPool(std::size_t maxThreads) : maxThreads(std::max<std::size_t>(maxThreads, 1)) {}

ThreadPool::~ThreadPool() {
    ending.request_stop();
    std::vector<std::thread> started;
    {
        const std::scoped_lock lock(mutex);
        started.swap(threads);
    }
    for (std::thread& thread : started) thread.join();
}

void ThreadPool::Run(Job job) {
    const std::scoped_lock lock(mutex);
    if (!job || ending.stop_requested()) return;
    jobs.push_back(std::move(job));
    if (jobs.size() > idleThreads && threads.size() < maxThreads) {
        threads.emplace_back([this] { Work(ending.get_token()); });
    }
    jobAdded.notify_one();
}

void ThreadPool::Work(const std::stop_token& stop) {
    while (const Job job = AwaitJob(stop)) {
        try {
            job(stop);
        } catch (const std::exception& failure) {
            Log::Error("A background job failed: {}", failure.what());
        }
    }
}

ThreadPool::Job ThreadPool::AwaitJob(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    ++idleThreads;
    jobAdded.wait(lock, stop, [this] { return !jobs.empty(); });
    --idleThreads;
    if (stop.stop_requested()) return {};
    Job job = std::move(jobs.front());
    jobs.pop_front();
    return job;
}

bool SleepUnlessStopped(std::chrono::milliseconds duration, const std::stop_token& stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any().wait_for(lock, stop, duration, [] { return false; });
    return !stop.stop_requested();
}

}  // namespace engine
