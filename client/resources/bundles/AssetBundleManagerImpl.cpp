/*
 * Opens bundles, counts their references and closes them at the last one. Synchronous loads go
 * through OpenNow; queued requests go through OnLoadAssetAsync, which awaits the files and then
 * serves the queue. Both ways meet in FinishOpening and Admit, so a synchronous load can complete
 * one that is in flight. A bundle stays in the loading table until its dependencies are done, even
 * when it is already in the loaded table. An unload in that time is put off to RunDeferredUnloads,
 * which runs every frame.
 */
#include "client/resources/bundles/AssetBundleManagerImpl.h"

#include <algorithm>

#include "client/core/settings/GameSetting.h"
#include "client/resources/bundles/AssetLoadManagerPlugins.h"
#include "client/resources/bundles/FrameHooks.h"
#include "client/resources/bundles/LoadFileAndroidJavaBridge.h"
#include "client/resources/bundles/ResourceRoots.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace lumora {

using namespace engine;

AssetBundleManagerImpl::AssetBundleManagerImpl()
    : m_DownloadAssetPath(DownloadRoot()), m_StreamingAssetPath(PackagedBundleRoot()) {
    RegisterFrameHooks();
}

void AssetBundleManagerImpl::RegisterFrameHooks() {
    m_FrameHooks = SceneObject::New("AssetBundleManager")->AddComponent<FrameHooks>();
    // The closure holds this object's address, so the manager must not move and must outlive the
    // hooks.
    m_FrameHooks->onUpdate.Connect([this](float) { RunDeferredUnloads(); });
}

FrameHooks& AssetBundleManagerImpl::Hooks() const {
    return *m_FrameHooks;
}

std::string AssetBundleManagerImpl::GetAssetFullPath(const std::string& assetName, bool& isDownload) const {
    // A file in the download folder takes the place of the packaged one. This is checked at each
    // call, so a file downloaded meanwhile is found.
    isDownload = FileExists(m_DownloadAssetPath + assetName);
    if (isDownload) return m_DownloadAssetPath + assetName;

    // The Java loader takes paths of the Android package, whatever the platform.
    const bool isScrambled = GameSetting::EncryptOffset != 0;
    return (isScrambled ? BundleFolder(Platform::Android) : m_StreamingAssetPath) + PackagedName(assetName);
}

/// The engine cannot open a scrambled file where it lies, only the plain copy that reading it may leave.
std::string AssetBundleManagerImpl::PathToOpen(const std::string& assetBundleName,
                                               const std::string& assetPath, bool isDownloaded) const {
    if (isDownloaded || GameSetting::EncryptOffset == 0) return assetPath;
    // The bytes are dropped: the call is made for the copy that it may leave at the path returned
    // below.
    LoadFileAndroidJavaBridge::SyncLoadStreamingAssestFile(assetPath, assetBundleName);
    return m_DownloadAssetPath + assetBundleName;
}

Ref<Bundle> AssetBundleManagerImpl::LoadFileInternal(const std::string& assetBundleName,
                                                     const std::string& assetPath, bool isDownloaded) const {
    return Bundle::Open(PathToOpen(assetBundleName, assetPath, isDownloaded));
}

std::shared_ptr<BundleRequest> AssetBundleManagerImpl::LoadFileAsyncInternal(
    const std::string& assetBundleName, const std::string& assetPath, bool isDownloaded) const {
    // Only the opening is asynchronous. For a scrambled packaged file, PathToOpen first reads it
    // synchronously.
    return Bundle::OpenAsync(PathToOpen(assetBundleName, assetPath, isDownloaded));
}

Ref<Bundle> AssetBundleManagerImpl::OpenFile(const std::string& name) const {
    bool isDownload = false;
    const std::string path = GetAssetFullPath(name, isDownload);
    return LoadFileInternal(name, path, isDownload);
}

void AssetBundleManagerImpl::LoadManifest(const std::string& manifestName) {
    const Ref<Bundle> bundle = LoadAssetBundle(manifestName, false);
    if (const auto manifest = bundle ? bundle->Load<BundleManifest>(BundleManifest::AssetName) : nullptr) {
        // Replaced only on success, so a failed load keeps the earlier manifest.
        m_AssetBundleManifest = manifest;
        Log::Info("Initialize successfully!");
    }
    // False lets the manifest outlive its bundle. After a failed opening this finds no bundle to
    // count down.
    UnloadAssetBundle(manifestName, false);
}

std::vector<std::string> AssetBundleManagerImpl::GetAllDependencies(const std::string& name) const {
    if (!m_AssetBundleManifest) return {};
    return m_AssetBundleManifest->AllDependencies(name);
}

// The list is recorded at opening, so that the unload gives back the bundles that were taken then,
// even if another manifest has been loaded since.
std::vector<std::string> AssetBundleManagerImpl::RecordDependencies(const std::string& name) {
    std::vector<std::string> dependencies = GetAllDependencies(name);
    if (!dependencies.empty()) m_Dependencies[name] = dependencies;
    return dependencies;
}

// Returns a copy, so that callers can walk it while the calls they make erase records.
std::vector<std::string> AssetBundleManagerImpl::RecordedDependencies(const std::string& name) const {
    const auto record = m_Dependencies.find(name);
    return record == m_Dependencies.end() ? std::vector<std::string>() : record->second;
}

/// Forgets a bundle that was unloaded from outside, as a restart does, so that it is opened again.
AssetBundleManagerImpl::InfoPtr AssetBundleManagerImpl::FindLoaded(const std::string& name) {
    const auto found = m_LoadedAssetBundles.find(name);
    if (found == m_LoadedAssetBundles.end()) return nullptr;
    if (found->second->m_AssetBundle) return found->second;

    // The old references go with the record, and the next opening starts with a new one.
    m_LoadedAssetBundles.erase(found);
    m_Dependencies.erase(name);
    m_UnloadingAssetBundles.erase(name);
    return nullptr;
}

AssetBundleManagerImpl::InfoPtr AssetBundleManagerImpl::FindLoading(const std::string& name) const {
    const auto found = m_LoadingAssetBundles.find(name);
    return found == m_LoadingAssetBundles.end() ? nullptr : found->second;
}

// Gives the bundle only when it and its recorded dependencies are all open. If A recorded B and C
// and C failed to open, the result for A is null although A itself is open.
AssetBundleManagerImpl::InfoPtr AssetBundleManagerImpl::GetLoadedAssetBundle(const std::string& name) {
    InfoPtr info = FindLoaded(name);
    for (const std::string& dependency : RecordedDependencies(name)) {
        if (!FindLoaded(dependency)) return nullptr;
    }
    return info;
}

bool AssetBundleManagerImpl::IsDontUnload(const std::string& name) const {
    return std::ranges::any_of(m_dontUnloadList,
                               [&](const std::string& part) { return Contains(name, part); });
}

// A failed opening leaves no entry, which is how callers learn of it, and the next load tries
// again. The mark against unloading is settled here and does not follow later changes of the list.
void AssetBundleManagerImpl::Admit(const std::string& name, const InfoPtr& info, Ref<Bundle> bundle) {
    if (!bundle) return;
    info->m_AssetBundle = bundle;
    info->dontUnload = IsDontUnload(name);
    m_LoadedAssetBundles[name] = info;
}

/// Whoever needs the bundle first does this for all who wait for it.
void AssetBundleManagerImpl::FinishOpening(const std::string& name, const InfoPtr& info) {
    // Taking the request out first lets a single caller admit the bundle; the others find null and
    // return.
    const auto request = std::exchange(info->request, nullptr);
    if (!request) return;
    request->Finish();
    Admit(name, info, request->Result());
}

// The flag does not affect the count, only whether the bundle's own dependencies are brought.
// Those of a dependency are not followed, so the manifest's list has to include the indirect ones.
Ref<Bundle> AssetBundleManagerImpl::LoadAssetBundle(const std::string& name, bool isDependencie) {
    const InfoPtr info = OpenNow(name, isDependencie);
    if (!info) return {};
    ++info->m_ReferencedCount;
    return info->m_AssetBundle;
}

AssetBundleManagerImpl::InfoPtr AssetBundleManagerImpl::OpenNow(const std::string& name, bool isDependencie) {
    if (const InfoPtr loading = FindLoading(name)) {
        // The load in flight takes the references on these.
        if (!isDependencie) {
            for (const std::string& dependency : RecordedDependencies(name)) OpenNow(dependency, true);
        }
        // Completes the pending request instead of opening the file a second time.
        FinishOpening(name, loading);
    } else if (!FindLoaded(name)) {
        if (!isDependencie) {
            for (const std::string& dependency : RecordDependencies(name)) LoadAssetBundle(dependency, true);
        }
        Admit(name, std::make_shared<AssetBundleInfo>(), OpenFile(name));
    }
    // Looked up again, because the opening may have failed.
    return FindLoaded(name);
}

void AssetBundleManagerImpl::QueueRequest(const std::string& name, LoadAssetRequest request) {
    FrameHooks& hooks = Hooks();
    std::vector<LoadAssetRequest>& queue = m_LoadingRequests[name];
    queue.push_back(std::move(request));
    // Only the first request starts a routine; later ones join its queue until it takes them. The
    // queue must not be touched after this, since the routine may erase it.
    if (queue.size() == 1) hooks.StartRoutine(OnLoadAssetAsync(name));
}

// The name is taken by value because the routine outlives the caller's string. The same goes for
// the other routines.
Routine AssetBundleManagerImpl::OnLoadAssetAsync(std::string name) {
    if (!GetLoadedAssetBundle(name)) co_await OnLoadAssetBundleAsync(name, false);

    // The queue is emptied before anything is served, so a request made from a callback starts a
    // new routine instead of joining one that no longer looks.
    std::vector<LoadAssetRequest> queue = std::move(m_LoadingRequests[name]);
    m_LoadingRequests.erase(name);
    const InfoPtr info = GetLoadedAssetBundle(name);
    if (!info) {
        Log::Error("LoadAssetBundle fail: " + name);
        co_return;
    }

    // Holds off a deferred unload until the whole queue is served. Say a synchronous load during
    // the opening took the count to 1 and an unload took it back to 0: two served requests make it
    // 2, and the deferred unload is dropped.
    ++info->queuesInService;
    for (LoadAssetRequest& request : queue) {
        co_await Serve(info, std::move(request));
        ++info->m_ReferencedCount;
    }
    --info->queuesInService;
}

Routine AssetBundleManagerImpl::Serve(InfoPtr info, LoadAssetRequest request) {
    std::vector<Ref<Object>> assets;
    const Ref<Bundle> bundle = info->m_AssetBundle;
    // A single request with an empty name loads nothing, and its callbacks get null.
    if (bundle && (request.isLoadAllAsset || !request.assetName.empty())) {
        const auto load = request.isLoadAllAsset ? bundle->LoadAllAsync(*request.assetType)
                                                 : bundle->LoadAsync(request.assetName, *request.assetType);
        co_await load;
        assets = load->AllResults();
    }

    const Ref<Object> asset = assets.empty() ? nullptr : assets.front();
    // Each callback is guarded separately, so that a failure in one does not keep the next, or the
    // rest of the queue, from running.
    if (request.sharpFunc) Guarded([&] { request.sharpFunc(asset); });
    if (request.allAssetSharpFunc) Guarded([&] { request.allAssetSharpFunc(assets); });
    Guarded([&] { request.isLoadAllAsset ? request.luaFunc(assets) : request.luaFunc(asset); });
}

Routine AssetBundleManagerImpl::OnLoadAssetBundleAsync(std::string name, bool isDependencie) {
    if (const InfoPtr loading = FindLoading(name)) {
        // Waiting only for files, never for another routine, keeps bundles that need each other from hanging.
        co_await AwaitFile(name);
        if (!isDependencie) {
            // Asks the manifest, because a load that was started for a dependency has no record of
            // its own.
            for (const std::string& dependency : GetAllDependencies(name)) co_await AwaitFile(dependency);
        }
    } else if (!FindLoaded(name)) {
        co_await OpenWithDependencies(name, isDependencie);
    }
    // Only a dependency is counted here. For the requested bundle, OnLoadAssetAsync takes one
    // reference per answered request.
    if (const InfoPtr info = isDependencie ? FindLoaded(name) : nullptr) ++info->m_ReferencedCount;
}

Routine AssetBundleManagerImpl::OpenWithDependencies(std::string name, bool isDependencie) {
    bool isDownload = false;
    const std::string path = GetAssetFullPath(name, isDownload);
    // Entered before the first wait, so that whoever needs the bundle meanwhile joins this load.
    // Its file is already opening while the dependencies are awaited one by one.
    m_LoadingAssetBundles[name] = std::make_shared<AssetBundleInfo>(
        AssetBundleInfo{.request = LoadFileAsyncInternal(name, path, isDownload)});

    if (!isDependencie) {
        for (const std::string& dependency : RecordDependencies(name))
            co_await OnLoadAssetBundleAsync(dependency, true);
    }
    co_await AwaitFile(name);
    // Removed only now, so that an unload during any of the waits above is deferred. A failed
    // opening is removed as well, and can be tried again.
    m_LoadingAssetBundles.erase(name);
}

Routine AssetBundleManagerImpl::AwaitFile(std::string name) {
    // The shared pointer keeps the record alive through the wait. If another caller finishes the
    // opening meanwhile, FinishOpening has nothing left to do.
    const InfoPtr info = FindLoading(name);
    if (!info || !info->request) co_return;
    co_await info->request;
    FinishOpening(name, info);
}

// Say A needs B and was loaded twice, which makes A 2 and B 1. The first unload leaves A at 1 but
// closes B and erases the record; the second closes A.
void AssetBundleManagerImpl::UnloadAssetBundle(const std::string& name, bool isThorough) {
    UnloadAssetBundleInternal(name, isThorough);
    // The load for which an unload waits still needs the dependencies.
    if (!m_UnloadingAssetBundles.contains(name)) UnloadDependencies(name, isThorough);
}

void AssetBundleManagerImpl::UnloadAssetBundleInternal(const std::string& name, bool unloadNow) {
    const InfoPtr info = GetLoadedAssetBundle(name);
    // The order matters: a bundle marked against unloading returns before its count is lowered.
    if (!info || info->dontUnload || --info->m_ReferencedCount > 0) return;
    if (m_LoadingAssetBundles.contains(name)) {
        m_UnloadingAssetBundles[name] = {unloadNow, info};
    } else {
        Close(name, *info, unloadNow);
    }
}

void AssetBundleManagerImpl::UnloadDependencies(const std::string& name, bool unloadNow) {
    // Uses the internal unload, because a dependency was opened without following its own
    // dependencies.
    for (const std::string& dependency : RecordedDependencies(name))
        UnloadAssetBundleInternal(dependency, unloadNow);
    // Without this, the next unload of the same bundle would give the references back again.
    m_Dependencies.erase(name);
}

// The name and the record must be held outside the two tables, since both entries are erased
// before they are used again.
void AssetBundleManagerImpl::Close(const std::string& name, const AssetBundleInfo& info, bool unloadNow) {
    m_LoadedAssetBundles.erase(name);
    m_UnloadingAssetBundles.erase(name);
    if (info.m_AssetBundle) info.m_AssetBundle->Unload(unloadNow);
    Log::Info(name + " has been unloaded successfully");
}

void AssetBundleManagerImpl::RunDeferredUnloads() {
    if (m_UnloadingAssetBundles.empty()) return;
    // Walks a copy because closing a bundle and its dependencies erases entries of the table.
    const auto pending = m_UnloadingAssetBundles;
    for (const auto& [name, request] : pending) {
        const AssetBundleInfo& info = *request.assetBundleInfo;
        // Stays in the table and is looked at again in the next frame.
        if (m_LoadingAssetBundles.contains(name) || info.queuesInService > 0) continue;
        // The load that was in flight shares the record, and may have brought references of its own.
        if (m_UnloadingAssetBundles.erase(name) == 0 || info.m_ReferencedCount > 0) continue;
        Close(name, info, request.unloadNow);
        // Follows here because UnloadAssetBundle left the dependencies alone when it deferred this
        // unload. Closing the bundle does not erase their record.
        UnloadDependencies(name, request.unloadNow);
    }
}

}  // namespace lumora
