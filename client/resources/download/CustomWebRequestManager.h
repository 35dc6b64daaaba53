#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/resources/download/BufferPool.h"
#include "client/resources/download/CustomWebRequest.h"
#include "engine/scene/Component.h"

namespace lumora {

/// Runs the scripts' streamed and checked downloads, polls them at every fixed step and pools their buffers.
class CustomWebRequestManager : public engine::Component {
public:
    static constexpr int TimeOutCode = -2;

    static void Describe(engine::TypeBuilder<CustomWebRequestManager>& type);

    /// On a scene object of the class's name, which is made on first use and outlives scene loads.
    static engine::Ref<CustomWebRequestManager> Instance();

    /// See `CustomWebRequest` for the arguments. Any callback may be empty.
    std::shared_ptr<CustomWebRequest> WebRequestDownload(
        const std::string& url, const std::string& savePath, const std::string& md5, bool isCompareMd5,
        bool isMoveFile, int timeout, std::optional<engine::WebForm> postForm,
        CustomWebRequest::CodeCallback successCallback, CustomWebRequest::CodeCallback errorCb,
        std::function<void()> timeOutCallback, std::function<void(float)> progressCallback);

    /// `finishCb` is called once, with the request's `responseCode` or `TimeOutCode` as decimal text.
    void LuaWebRequestDownload(const std::string& url, const std::string& savePath, const std::string& md5,
                               bool isCompareMD5, bool isMoveFile, int timeout,
                               std::function<void(float)> progressCallback,
                               std::function<void(std::string)> finishCb);

    void AddWebRequest(const std::shared_ptr<CustomWebRequest>& request);
    void RemoveWebRequest(const std::shared_ptr<CustomWebRequest>& request);
    /// Ends every running download without a callback, and drops the pool.
    void AbortWebRequest();

    /// For the buffers made from now on.
    void SetBuffSize(int buffsize) { buffSize = CheckedBufferSize(buffsize); }
    std::shared_ptr<ByteCacheStruct> PopCacheByteData() { return curByteDataCache.Pop(buffSize); }
    void PushByteData(const std::shared_ptr<ByteCacheStruct>& byteData) { curByteDataCache.Push(byteData); }

protected:
    void OnCreate() override;
    void OnFixedUpdate() override;
    void OnDestroy() override;

private:
    int buffSize = DefaultDownloadBufferBytes;
    BufferPool curByteDataCache;
    std::vector<std::shared_ptr<CustomWebRequest>> _webRequestLoaderList;
};

}  // namespace lumora
