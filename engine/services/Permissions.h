#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/services/Service.h"

namespace engine {

/// One of these is called for each permission asked for, with its name. Any may be left empty.
struct PermissionCallbacks {
    std::function<void(std::string)> granted;
    std::function<void(std::string)> denied;
};

/// The permissions that the user gives the application while it runs. Main thread only.
class Permissions : public Service<Permissions> {
public:
    static constexpr const char* ServiceName = "runtime permissions";

    virtual ~Permissions() = default;

    virtual bool IsGranted(const std::string& permission) const = 0;
    /// Asks the user; the answers come on a later frame.
    virtual void Request(const std::vector<std::string>& permissions, PermissionCallbacks callbacks) = 0;
};

}  // namespace engine
