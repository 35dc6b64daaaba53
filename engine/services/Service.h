#pragma once

#include <memory>

#include "engine/base/Error.h"

namespace engine {

/// Where the program leaves its implementation of a phone service, and where the client finds it. `Interface`
/// names itself in `ServiceName`. Main thread only.
template <class Interface>
class Service {
public:
    static void Install(std::shared_ptr<Interface> service) { Slot() = std::move(service); }

    /// Throws when none is installed.
    static Interface& Get() {
        if (!Slot()) throw Error("This device has no {}", Interface::ServiceName);
        return *Slot();
    }

private:
    static std::shared_ptr<Interface>& Slot() {
        static std::shared_ptr<Interface> slot;
        return slot;
    }
};

}  // namespace engine
