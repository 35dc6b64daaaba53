/*
 * Answers each requested permission in a posted call of its own, by the contents of `refused` at
 * that moment.
 */
#include "standins/phone/PermissionDialogs.h"

#include "engine/scene/FrameLoop.h"

namespace standin {

void PermissionDialogs::Request(const std::vector<std::string>& permissions,
                                engine::PermissionCallbacks callbacks) {
    for (const std::string& permission : permissions) {
        engine::FrameLoop::Post([this, permission, callbacks] {
            // A permission granted earlier stays granted, even if it is added to `refused` later.
            if (!refused.contains(permission)) granted.insert(permission);
            const auto& answer = IsGranted(permission) ? callbacks.granted : callbacks.denied;
            if (answer) answer(permission);
        });
    }
}

}  // namespace standin
