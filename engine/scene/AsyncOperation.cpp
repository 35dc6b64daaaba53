/*
 * Records the end of an operation and calls its listeners, late ones straight from `WhenDone`.
 */
#include "engine/scene/AsyncOperation.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void AsyncOperation::Describe(TypeBuilder<AsyncOperation>& type) {
    type.Property("isDone", &AsyncOperation::IsDone)
        .Property("progress", &AsyncOperation::Progress)
        .Method("WhenDone", &AsyncOperation::WhenDone);
}

void AsyncOperation::WhenDone(std::function<void()> listener) {
    if (!listener) return;
    done ? listener() : completed.Connect(std::move(listener));
}

void AsyncOperation::Complete() {
    // Set first, so that a listener added by another listener is called at once and not kept for
    // an end that has passed.
    done = true;
    // Moved out, because a listener may let go of this operation.
    const Signal<> listeners = std::move(completed);
    EmitGuarded(listeners);
}

}  // namespace engine
