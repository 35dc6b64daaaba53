#include "engine/scene/BackgroundTask.h"

#include <algorithm>
#include <thread>

#include "engine/base/ThreadPool.h"
#include "engine/scene/FrameLoop.h"

namespace engine {
namespace {

/// Not the shared pool, whose threads may all be waiting on the network.
ThreadPool& PoolFor(LoadPriority priority) {
    static ThreadPool oneLane(1);
    static ThreadPool allCores(std::max(2U, std::thread::hardware_concurrency()));
    return priority == LoadPriority::Low ? oneLane : allCores;
}

}  // namespace

void RunAndComplete(std::function<void()> work, std::shared_ptr<AsyncOperation> operation,
                    LoadPriority priority) {
    PoolFor(priority).Run(
        [work = std::move(work), operation = std::move(operation)](const std::stop_token&) mutable {
            work();
            // Moved, so that the operation and its listeners end on the main thread.
            FrameLoop::Post([operation = std::move(operation)] { operation->Complete(); });
        });
}

}  // namespace engine
