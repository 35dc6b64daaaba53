#pragma once

#include <set>
#include <string>

#include "engine/services/Permissions.h"

namespace standin {

/// A user who grants every permission that is asked for, but those in `refused`.
class PermissionDialogs : public engine::Permissions {
public:
    std::set<std::string> refused;

    bool IsGranted(const std::string& permission) const override { return granted.contains(permission); }
    void Request(const std::vector<std::string>& permissions, engine::PermissionCallbacks callbacks) override;

private:
    std::set<std::string> granted;
};

}  // namespace standin
