#pragma once

#include <cstddef>
#include <new>

namespace engine {

/// The process's one `T`, made on first use and never destroyed, for state that destructors of other
/// statics may still need. `T` must own no thread and nothing else that has to be ended.
template <class T>
T& Immortal() {
    alignas(T) static std::byte storage[sizeof(T)];
    static T* const instance = new (storage) T();
    return *instance;
}

}  // namespace engine
