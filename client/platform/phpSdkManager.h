#pragma once

#include <functional>
#include <string>

#include "client/platform/PlatformSdkManager.h"
#include "engine/net/WebForm.h"

namespace lumora {

/// Posts the publisher's loss statistics: how far a player got before leaving. Main thread only.
class phpSdkManager {
public:
    static phpSdkManager& Instance();

    /// The facade that gives the device id.
    static inline engine::Ref<PlatformSdkManager> platformSdkManager;

    /// Posts the signed form to `GameURL::phpLossURL`. `type` names the step that was reached.
    void sendStatistics(const std::string& account, int type) const;

    /// Posts from a routine of the active facade. `callback`, which may be empty, gets any answer's text.
    void postURL(const std::string& url, const engine::WebForm& form,
                 std::function<void(std::string)> callback) const;

    /// A summary of the device, its parts joined by "+-+".
    std::string GetInfo() const;
    /// 1 on a local network, else 0.
    int getNetType() const;
};

}  // namespace lumora
