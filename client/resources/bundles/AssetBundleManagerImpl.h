#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleManifest.h"
#include "engine/reflect/ScriptFunction.h"
#include "engine/scene/Routine.h"

namespace lumora {

class FrameHooks;

struct AssetBundleInfo {
    engine::Ref<engine::Bundle> m_AssetBundle;  ///< None while its file is being opened.
    int m_ReferencedCount = 0;
    bool dontUnload = false;
    std::shared_ptr<engine::BundleRequest> request;  ///< Only while its file is being opened.
    int queuesInService = 0;  ///< Their references are counted only as they are answered.
};

struct LoadAssetRequest {
    using AssetCallback = std::function<void(engine::Ref<engine::Object>)>;
    using AllAssetsCallback = std::function<void(std::vector<engine::Ref<engine::Object>>)>;

    const engine::Type* assetType = nullptr;
    std::string assetName;
    engine::ScriptFunction luaFunc;
    AssetCallback sharpFunc;
    AllAssetsCallback allAssetSharpFunc;
    bool isLoadAllAsset = false;
};

/// Finds, opens and counts bundles for `AssetBundleManager`, which tells the rules. Main thread only.
class AssetBundleManagerImpl {
public:
    using InfoPtr = std::shared_ptr<AssetBundleInfo>;

    /// Makes the scene object "AssetBundleManager", on which its routines run.
    AssetBundleManagerImpl();
    AssetBundleManagerImpl(const AssetBundleManagerImpl&) = delete;

    const std::map<std::string, InfoPtr>& LoadedAssetBundles() const { return m_LoadedAssetBundles; }
    engine::Ref<engine::BundleManifest> Manifest() const { return m_AssetBundleManifest; }

    void LoadManifest(const std::string& manifestName);
    std::vector<std::string> GetAllDependencies(const std::string& name) const;
    void SetDontUnloadList(std::vector<std::string> unloadList) { m_dontUnloadList = std::move(unloadList); }

    /// Takes a reference on what it returns. A bundle that is loaded as a dependency brings none of its own.
    engine::Ref<engine::Bundle> LoadAssetBundle(const std::string& name, bool isDependencie);
    void QueueRequest(const std::string& name, LoadAssetRequest request);
    void UnloadAssetBundle(const std::string& name, bool isThorough);

    std::string GetAssetFullPath(const std::string& assetName, bool& isDownload) const;
    engine::Ref<engine::Bundle> LoadFileInternal(const std::string& assetBundleName,
                                                 const std::string& assetPath, bool isDownloaded) const;
    std::shared_ptr<engine::BundleRequest> LoadFileAsyncInternal(const std::string& assetBundleName,
                                                                 const std::string& assetPath,
                                                                 bool isDownloaded) const;
    /// Looks the file up and opens it, without a record.
    engine::Ref<engine::Bundle> OpenFile(const std::string& name) const;

    FrameHooks& Hooks() const;

private:
    struct UnloadAssetBundleRequest {
        bool unloadNow = false;
        InfoPtr assetBundleInfo;
    };

    void RegisterFrameHooks();
    std::string PathToOpen(const std::string& assetBundleName, const std::string& assetPath,
                           bool isDownloaded) const;

    InfoPtr FindLoaded(const std::string& name);
    InfoPtr FindLoading(const std::string& name) const;
    InfoPtr GetLoadedAssetBundle(const std::string& name);
    bool IsDontUnload(const std::string& name) const;
    std::vector<std::string> RecordDependencies(const std::string& name);
    std::vector<std::string> RecordedDependencies(const std::string& name) const;
    InfoPtr OpenNow(const std::string& name, bool isDependencie);
    void Admit(const std::string& name, const InfoPtr& info, engine::Ref<engine::Bundle> bundle);
    void FinishOpening(const std::string& name, const InfoPtr& info);

    engine::Routine OnLoadAssetAsync(std::string name);
    engine::Routine OnLoadAssetBundleAsync(std::string name, bool isDependencie);
    engine::Routine OpenWithDependencies(std::string name, bool isDependencie);
    engine::Routine AwaitFile(std::string name);
    static engine::Routine Serve(InfoPtr info, LoadAssetRequest request);

    void UnloadAssetBundleInternal(const std::string& name, bool unloadNow);
    void UnloadDependencies(const std::string& name, bool unloadNow);
    void Close(const std::string& name, const AssetBundleInfo& info, bool unloadNow);
    void RunDeferredUnloads();

    engine::Ref<FrameHooks> m_FrameHooks;
    engine::Ref<engine::BundleManifest> m_AssetBundleManifest;
    /// The dependencies on which a bundle holds a reference, until the next unload call for that bundle.
    std::map<std::string, std::vector<std::string>> m_Dependencies;
    std::map<std::string, std::vector<LoadAssetRequest>> m_LoadingRequests;
    std::map<std::string, InfoPtr> m_LoadedAssetBundles;
    /// A record is in both tables while its file is open and its dependencies are still loading.
    std::map<std::string, InfoPtr> m_LoadingAssetBundles;
    std::map<std::string, UnloadAssetBundleRequest> m_UnloadingAssetBundles;
    std::vector<std::string> m_dontUnloadList;
    const std::string m_DownloadAssetPath;
    const std::string m_StreamingAssetPath;
};

}  // namespace lumora
