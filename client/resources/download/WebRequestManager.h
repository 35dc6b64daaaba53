#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/resources/download/WebRequestLoader.h"
#include "engine/scene/Component.h"

namespace lumora {

/// Runs the updater's downloads, and some of the scripts', and ends those that have stalled for 10 s.
class WebRequestManager : public engine::Component {
public:
    /// A failure without an HTTP status. Spelled as the scripts know it.
    static constexpr int UNKWONERRORCODE = 16;
    static constexpr int TIMEOUTERRORCODE = 14;

    static void Describe(engine::TypeBuilder<WebRequestManager>& type);

    /// On a scene object of the class's name, which is made on first use and outlives scene loads.
    static engine::Ref<WebRequestManager> Instance();

    /// Writes the body straight to `savePath`; a failure leaves what was written. Any callback may be empty.
    std::shared_ptr<WebRequestLoader> WebRequestDownload(std::string url, std::string savePath,
                                                         std::optional<engine::WebForm> postForm,
                                                         WebRequestLoader::SuccessCallback successCallback,
                                                         WebRequestLoader::ErrorCallback errorCb,
                                                         WebRequestLoader::TimeOutCallback timeOutCallback,
                                                         WebRequestLoader::ProgressCallback progressCallback);

    /// Replaces `savePath` only with the whole body of a status 200. `finishCb` gets a code as decimal text.
    void LuaWebRequestDownload(const std::string& url, const std::string& savePath,
                               WebRequestLoader::ProgressCallback progressCallback,
                               std::function<void(std::string code)> finishCb);

    void RemoveWebRequest(const std::shared_ptr<WebRequestLoader>& loader);
    /// Ends every running download without a callback.
    void AbortWebRequest();

protected:
    void OnCreate() override;
    void OnFixedUpdate() override;
    void OnDestroy() override;

private:
    std::vector<std::shared_ptr<WebRequestLoader>> _webRequestLoaderList;
};

}  // namespace lumora
