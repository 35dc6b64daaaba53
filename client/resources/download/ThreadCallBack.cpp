/*
 * Carries results from worker threads to the main thread. A worker changes a record through
 * Update, and Pump takes each listed record's content and calls its callback. The record and the
 * queue each have their own mutex, held just for the copy or the change.
 */
#include "client/resources/download/ThreadCallBack.h"

#include <algorithm>

namespace lumora {

ThreadCallBack::Content ThreadCallBack::Read() const {
    const std::scoped_lock lock(mutex);
    return content;
}

void ThreadCallBack::Update(int state, std::int64_t addend, bool clearsCallBack) {
    const std::scoped_lock lock(mutex);
    if (clearsCallBack) content.CallBack = nullptr;
    content.State = state;
    // Scripts can pass any number, and an unsigned sum wraps where a signed one would be undefined.
    content.Param = static_cast<std::int64_t>(static_cast<std::uint64_t>(content.Param) + addend);
}

ThreadCallBack::Content ThreadCallBack::Take() {
    const std::scoped_lock lock(mutex);
    Content taken = content;
    // The copy above still has the sum: 300 and 200 added between two pumps arrive as one 500.
    // While there is no callback, the sum is kept.
    if (content.State == Repeating && content.CallBack) content.Param = 0;
    return taken;
}

void ThreadCallBackQueue::Add(const std::shared_ptr<ThreadCallBack>& record) {
    const std::scoped_lock lock(mutex);
    if (record && std::ranges::count(_threadCallBacks, record) == 0) _threadCallBacks.push_back(record);
}

void ThreadCallBackQueue::Pump() {
    for (const std::shared_ptr<ThreadCallBack>& record : Listed()) {
        const ThreadCallBack::Content due = record->Take();
        if (due.State != ThreadCallBack::Repeating && due.State != ThreadCallBack::Final) continue;
        // Removed before the call, so that a final callback that throws is not called again by the
        // next pump.
        if (due.State == ThreadCallBack::Final) Remove(record);
        if (due.CallBack) due.CallBack(due.Param);
    }
}

std::vector<std::shared_ptr<ThreadCallBack>> ThreadCallBackQueue::Listed() {
    const std::scoped_lock lock(mutex);
    return _threadCallBacks;
}

void ThreadCallBackQueue::Remove(const std::shared_ptr<ThreadCallBack>& record) {
    const std::scoped_lock lock(mutex);
    std::erase(_threadCallBacks, record);
}

}  // namespace lumora
