#pragma once

#include "engine/base/Signal.h"
#include "engine/reflect/Object.h"

namespace engine {

/// Work that ends on a later frame: a request, a load. It is held by `std::shared_ptr`, a routine can
/// `co_await` it, and it changes only on the main thread.
class AsyncOperation {
public:
    static void Describe(TypeBuilder<AsyncOperation>& type);

    AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;
    virtual ~AsyncOperation() = default;

    bool IsDone() const { return done; }
    /// From 0 to 1.
    virtual float Progress() const { return done ? 1 : 0; }

    /// Calls `listener` when the operation ends, or at once when it already has.
    void WhenDone(std::function<void()> listener);

    /// For whoever does the work. Calls the listeners, once, and logs their errors.
    void Complete();

private:
    bool done = false;
    Signal<> completed;
};

}  // namespace engine
