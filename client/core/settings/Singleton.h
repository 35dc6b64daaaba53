#pragma once

#include "engine/base/Immortal.h"

namespace lumora {

/// Base of the plain singletons. The instance is made at first use, once even when threads race for it, and
/// lives for the rest of the process, across restarts too. Whatever it must end, it ends in `UnInitialize`.
template <class T>
class Singleton {
public:
    static T& Instance() { return engine::Immortal<T>(); }

    Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;
    virtual ~Singleton() = default;

    virtual void Initialize() {}
    virtual void UnInitialize() {}
};

}  // namespace lumora
