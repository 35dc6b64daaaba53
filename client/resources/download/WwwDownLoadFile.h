#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "client/resources/bundles/AssetLists.h"
#include "client/resources/download/LocalAssetLists.h"
#include "client/resources/download/ThreadCallBack.h"
#include "engine/scene/Component.h"

namespace lumora {

/// Serves the scripts' own downloads after the update stage: pumps the callbacks of worker threads, keeps the
/// local asset lists in step with the files that the scripts report, and reads text files for them.
class WwwDownLoadFile : public engine::Component {
public:
    enum class AssetSource { None = 0, StreamingAssets = 1, Cache = 2, Online = 3 };
    using TextCallback = std::function<void(std::string text)>;

    static void Describe(engine::TypeBuilder<WwwDownLoadFile>& type);

    /// The service on the scene object "MainScritp", added when missing. None without that object.
    static engine::Ref<WwwDownLoadFile> Instance();

    /// Queues a record for the pump. Unlike everything else here, it may be called from any thread.
    static void AddThreadCallBack(const std::shared_ptr<ThreadCallBack>& callBack);

    /// A location for the package, a plain path for the cache, and `assetPath` alone for the other sources.
    static std::string GetBasePath(AssetSource source, const std::string& assetPath);
    static std::string GetLocalAssetInfoPath(const std::string& name);

    /// Kilobytes of reported files after which the lists are written.
    float _limitCacheWriteSize = 20480;
    /// Only kept for the scripts.
    int _writeAssetInfoCount = 20;
    std::optional<AssetInfoTable> _serverAssetInfoList;

    /// Starts loading the lists, once. Reports and flushes that come earlier wait until both are loaded.
    void SetAssetInfos();

    /// Reports a file that is in the cache now. With an empty `md5` the file itself is hashed and measured.
    /// The lists are written when `isEnd` is set or enough has been reported.
    void UpdateAssetInfo(const std::string& assetInfo, bool isEnd, const std::string& md5,
                         const std::string& size);
    void WriteAssetInfoImmediately(bool isForce);
    void SetWriteAssetInfoSizeLimit(float limitSize) { _limitCacheWriteSize = limitSize; }
    void SetWriteAssetInfoCount(int count) { _writeAssetInfoCount = count; }

    /// Reads a location or, with `isDecode`, a packaged resource by its list path. A failure is logged and
    /// does not call back.
    void LoadFile(const std::string& path, TextCallback callback, bool isDecode);

    void ReadServerAssetInfo();
    /// Scripts call it; there is nothing to clear.
    void ClearServerAssetInfo() {}

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine LoadLists();
    void WriteAssetInfos(bool isImmediately);

    std::optional<LocalAssetLists> lists;
    AssetInfoTable _localAssetInfoTempDic;  ///< Reported and not yet merged.
    float _curCacheWriteSize = 0;           ///< Kilobytes reported since the last merge.
    bool isLoadingAssetInfo = false;
    bool isFlushAsked = false;      ///< By the last report.
    bool isFlushPostponed = false;  ///< One fell due before the lists were loaded.
};

}  // namespace lumora
