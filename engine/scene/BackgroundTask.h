#pragma once

#include <functional>
#include <future>
#include <memory>
#include <type_traits>

#include "engine/scene/AsyncOperation.h"

namespace engine {

enum class LoadPriority {
    Low,   ///< One such job at a time, which leaves the other cores to the game.
    High,  ///< As many at a time as there are cores.
};

/// Runs `work` on a worker thread, then completes `operation` at the start of a frame.
void RunAndComplete(std::function<void()> work, std::shared_ptr<AsyncOperation> operation,
                    LoadPriority priority);

/// A piece of computing or file work on a worker thread.
template <class Result>
class BackgroundTask : public AsyncOperation {
public:
    explicit BackgroundTask(std::future<Result> result) : result(std::move(result)) {}

    /// Gives what the work returned or throws what it threw, once. Blocks when the work has not ended.
    Result TakeResult() { return result.get(); }

private:
    std::future<Result> result;
};

/// `work` must touch nothing of the scene. It runs to its end even when the task is dropped.
template <class Work, class Result = std::invoke_result_t<Work>>
std::shared_ptr<BackgroundTask<Result>> RunInBackground(Work work,
                                                        LoadPriority priority = LoadPriority::High) {
    const auto job = std::make_shared<std::packaged_task<Result()>>(std::move(work));
    auto task = std::make_shared<BackgroundTask<Result>>(job->get_future());
    RunAndComplete([job] { (*job)(); }, task, priority);
    return task;
}

}  // namespace engine
