#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace lumora {

/// A callback that a worker thread feeds and the main thread calls. Any thread may use it.
class ThreadCallBack {
public:
    using Function = std::function<void(std::int64_t param)>;

    // In any other state the record waits.
    static constexpr int Waiting = -1;
    static constexpr int Repeating = 0;  ///< Called every frame, with what was added since the last call.
    static constexpr int Final = 1;      ///< Called once more, and dropped.

    struct Content {
        int State = Waiting;
        Function CallBack;
        std::int64_t Param = 0;
    };

    explicit ThreadCallBack(Content content) : content(std::move(content)) {}

    Content Read() const;
    void Update(int state, std::int64_t addend, bool clearsCallBack);
    /// What the pump is to do now. A repeating record's number starts again from 0.
    Content Take();

private:
    mutable std::mutex mutex;
    Content content;
};

/// The records that wait for the main thread.
class ThreadCallBackQueue {
public:
    /// From any thread. A record is listed only once.
    void Add(const std::shared_ptr<ThreadCallBack>& record);

    /// Calls the records in order, on the main thread. No lock is held meanwhile, so a callback may start
    /// another download. A callback's error ends the walk, and the later records wait for the next one.
    void Pump();

private:
    std::vector<std::shared_ptr<ThreadCallBack>> Listed();
    void Remove(const std::shared_ptr<ThreadCallBack>& record);

    std::mutex mutex;
    std::vector<std::shared_ptr<ThreadCallBack>> _threadCallBacks;
};

}  // namespace lumora
