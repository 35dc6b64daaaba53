/*
 * Runs coroutines that can await one another. An awaited routine is kept in the `inner` of the one
 * that awaits it, and `Step` resumes the innermost unfinished frame until one leaves a `Wait`. An
 * error is stored in its frame and thrown again in the awaiting routine, or out of `Step` for the
 * outermost.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/RoutineScheduler.h"

namespace engine {

bool RoutineHandle::IsRunning() const {
    const auto running = routine.lock();
    return running && !running->stopped;
}

void RoutineHandle::Stop() const {
    if (const auto running = routine.lock()) running->Stop();
}

Routine::~Routine() {
    // This destroys the promise and its `inner` too, so a stopped routine takes along those it
    // awaits.
    if (frame) frame.destroy();
}

std::optional<Wait> Routine::Step(const bool* stopped) {
    // A loop and not a chain of resumptions, so that awaiting routine after routine uses no stack.
    while (frame && !frame.done() && !(stopped && *stopped)) {
        auto innermost = frame;
        while (innermost.promise().inner.frame && !innermost.promise().inner.frame.done()) {
            innermost = innermost.promise().inner.frame;
        }
        innermost.resume();
        // Without a wait, the frame has ended or now awaits another routine, so the loop looks for
        // the innermost again.
        if (innermost.promise().wait) return std::exchange(innermost.promise().wait, std::nullopt);
    }
    if (frame && frame.promise().error) std::rethrow_exception(std::exchange(frame.promise().error, nullptr));
    return std::nullopt;
}

void Routine::promise_type::Pause::await_resume() const {
    // Moved out, so that `inner` is empty for the next await and the ended frame is freed even
    // when its error is thrown.
    const Routine ended = std::move(promise.inner);
    if (ended.frame && ended.frame.promise().error) std::rethrow_exception(ended.frame.promise().error);
}

void* Routine::promise_type::operator new(size_t size) {
    return RoutineScheduler::Memory().allocate(size);
}

void Routine::promise_type::operator delete(void* memory, size_t size) {
    RoutineScheduler::Memory().deallocate(memory, size);
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Wait awaited) {
    // A condition that already holds leaves `wait` empty, and `await_ready` then lets the routine
    // go on without a pause.
    if (awaited.kind != Wait::Kind::Condition || !awaited.condition()) wait = std::move(awaited);
    return {*this};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Routine awaited) {
    inner = std::move(awaited);
    return {*this};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(RoutineHandle awaited) {
    return await_transform(Until([awaited = std::move(awaited)] { return !awaited.IsRunning(); }));
}

Routine::promise_type::Pause Routine::promise_type::await_transform(
    std::shared_ptr<const AsyncOperation> awaited) {
    return await_transform(Until([awaited = std::move(awaited)] { return !awaited || awaited->IsDone(); }));
}

}  // namespace engine
