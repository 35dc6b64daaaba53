#pragma once

#include <memory>
#include <utility>

#include "engine/base/Log.h"
#include "engine/scene/FrameLoop.h"

namespace engine {

/// Makes a value that worker threads may share although only the main thread may destroy it, as with anything
/// that holds a script function. When a worker is the last to let go, it ends on a later frame.
template <class T, class... Args>
std::shared_ptr<T> MakeMainThreadOwned(Args&&... args) {
    return std::shared_ptr<T>(std::make_unique<T>(std::forward<Args>(args)...).release(), [](T* value) {
        std::shared_ptr<T> last(value);
        if (!IsMainThread()) FrameLoop::Post([kept = std::move(last)] {});
    });
}

}  // namespace engine
