/*
 * Gives scripts and components static functions over a single AssetBundleManagerImpl, which does
 * the opening, counting and closing of bundles. Impl() makes that object at the first need, so
 * most calls work without an earlier Initialize; the manifest is loaded only on request. Atlas
 * requests take a path of their own: the engine's signal reaches RequestAtlas, which stores the
 * callback and raises an event, and SpriteAtlasCallback later hands the answer to the stored
 * callback.
 */
#include "client/resources/bundles/AssetBundleManager.h"

#include <filesystem>
#include <map>

#include "client/core/events/EventManager.h"
#include "client/core/settings/BuildSettings.h"
#include "client/resources/bundles/FrameHooks.h"
#include "client/resources/bundles/LoadFileAndroidJavaBridge.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Texture.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/HeldAssets.h"
#include "engine/scene/Scenes.h"

namespace lumora {

using namespace engine;

namespace {

using Manager = AssetBundleManager;

// The manager is optional because its constructor creates a scene object, which has to wait for
// the first need. The relay has a life of its own: UnInitialize ends it while the manager stays.
struct ManagerState {
    std::optional<AssetBundleManagerImpl> m_ABManager;
    std::map<std::string, AtlasCallback> m_SpriteAtlasCallbacks;
    Subscription atlasRelay;
};

ManagerState& State() {
    return Immortal<ManagerState>();
}

// Calling Impl() here cannot start a second initialization, since this function is connected only
// after the manager exists.
void ListHeldAssets(std::vector<ObjectId>* held) {
    held->insert(held->end(), {Manager::BlurCenterShader.Id(), Manager::ColorAdjustEffectShader.Id(),
                               Manager::WaterWaveShader.Id(), Manager::HeightFogPresetShader.Id(),
                               Manager::HeightFogGlobalShader.Id(), Manager::ShadowProjectorMaterial.Id(),
                               Manager::Emoji.Id(), Manager::Impl().Manifest().Id()});
}

void DescribeHolders(TypeBuilder<Manager>& type) {
    type.StaticField("BlurCenterShader", &Manager::BlurCenterShader)
        .StaticField("ColorAdjustEffectShader", &Manager::ColorAdjustEffectShader)
        .StaticField("WaterWaveShader", &Manager::WaterWaveShader)
        .StaticField("HeightFogPresetShader", &Manager::HeightFogPresetShader)
        .StaticField("HeightFogGlobalShader", &Manager::HeightFogGlobalShader)
        .StaticField("ShadowProjectorMaterial", &Manager::ShadowProjectorMaterial)
        .StaticField("Emoji", &Manager::Emoji)
        .StaticField("UseNewAssetBundleManager", &Manager::UseNewAssetBundleManager)
        // Bundles are never simulated, since there is no editor: assigning it changes nothing.
        .StaticProperty(
            "SimulateAssetBundleInEditor", [] { return Manager::SimulateAssetBundleInEditor; }, [](bool) {});
}

}  // namespace

void AssetBundleManager::Describe(TypeBuilder<AssetBundleManager>& type) {
    DescribeHolders(type);
    // A function pointer carries no default arguments, so they are repeated here for scripts and
    // must match those in the header.
    type.StaticMethod("Initialize", &Initialize, {BundleManifest::BundleName, false})
        .StaticMethod("SpriteAtlasCallback", &SpriteAtlasCallback)
        .StaticMethod("LoadAsset", &LoadAsset)
        .StaticMethod("GetAssetBundle", &GetAssetBundle)
        .StaticMethod("LoadAssetAsync", &LoadAssetAsync)
        .StaticMethod("LoadAllAssetAsync", &LoadAllAssetAsync)
        .StaticMethod("LoadSceneAsync", &LoadSceneAsync)
        .StaticMethod("UnloadSceneAsync", &UnloadSceneAsync)
        .StaticMethod("UnloadAssetBundle", &UnloadAssetBundle)
        .StaticMethod("SetDontUnloadList", &SetDontUnloadList)
        .StaticMethod("GetAllDependencies", &GetAllDependencies)
        .StaticMethod("GetAssetFullPath", &GetAssetFullPath)
        .StaticMethod("LoadFileInternal", &LoadFileInternal)
        .StaticMethod("LoadFileAsyncInternal", &LoadFileAsyncInternal)
        .StaticMethod("LoadDatasFromFile", &LoadDatasFromFile)
        .StaticMethod("DescyptLuaBytes", &DescyptLuaBytes)
        .StaticMethod("LoadRawAsset", &LoadRawAsset)
        .StaticMethod("LoadRawAssetAsync", &LoadRawAssetAsync)
        .StaticMethod("LoadLightmap", &LoadLightmap);
}

// Can be called repeatedly. A first call without loadManifest only makes the manager; a later one
// with it loads the manifest into that same manager, and a further one without it ends at the
// early return.
void AssetBundleManager::Initialize(const std::string& manifestName, bool loadManifest) {
    ManagerState& state = State();
    // This stands before the early return so that a call after UnInitialize starts the relay
    // again, although the manager already exists.
    if (!state.atlasRelay) state.atlasRelay = SpriteAtlasRequested().Subscribe(RequestAtlas);
    if (state.m_ABManager && !loadManifest) return;

    Log::Info("AssetBundleManager Initialize Use AssetBundle Mode.");
    if (!state.m_ABManager) {
        state.m_ABManager.emplace();
        // Connected in the branch that makes the manager, so that loading a manifest again does
        // not list the same assets twice.
        ListingHeldAssets().Connect(ListHeldAssets);
    }
    if (loadManifest) state.m_ABManager->LoadManifest(manifestName);
}

// Callbacks that are already waiting stay in the map, and SpriteAtlasCallback can still answer
// them.
void AssetBundleManager::UnInitialize() {
    State().atlasRelay.Reset();
}

// The default arguments leave the manifest unloaded. Once the manager exists this no longer calls
// Initialize, so it does not restart a stopped relay.
AssetBundleManagerImpl& AssetBundleManager::Impl() {
    if (!State().m_ABManager) Initialize();
    return *State().m_ABManager;
}

void AssetBundleManager::RequestAtlas(const std::string& tag, const AtlasCallback& callback) {
    // Stored before the event goes out, so that an answer given during the dispatch finds it. A
    // second request for a waiting tag drops its callback but still raises the event.
    State().m_SpriteAtlasCallbacks.try_emplace(tag, callback);
    EventManager::Instance().DispatchEvent(EventName::SpriteAtlasCallback, tag);
}

void AssetBundleManager::SpriteAtlasCallback(const std::string& tag, Ref<Asset> spriteAtlas) {
    // Taking the entry out before the call lets the callback request the same tag again, and makes
    // a second answer, or one for an unknown tag, do nothing.
    const auto pending = State().m_SpriteAtlasCallbacks.extract(tag);
    if (pending && pending.mapped()) pending.mapped()(spriteAtlas);
}

Ref<Object> AssetBundleManager::LoadAsset(const std::string& assetBundleName, const std::string& assetName,
                                          const Type& assetType) {
    // Null can mean two things to the caller: the bundle did not open and no reference was taken
    // on it, or the asset is missing and the reference still has to be given back.
    const Ref<Bundle> bundle = Impl().LoadAssetBundle(assetBundleName, false);
    return bundle ? bundle->Load(assetName, assetType) : nullptr;
}

Ref<Bundle> AssetBundleManager::GetAssetBundle(const std::string& assetBundleName) {
    // Dependencies are brought only when a bundle itself is being opened. One that was first
    // opened here therefore stays without them in a later LoadAsset, for as long as it is open.
    return Impl().LoadAssetBundle(assetBundleName, true);
}

void AssetBundleManager::LoadAssetAsync(const std::string& assetBundleName, const std::string& assetName,
                                        const Type& assetType, LoadAssetRequest::AssetCallback action,
                                        ScriptFunction func) {
    // The request keeps the address of the type and is answered later, so the type must outlive
    // it. When both callbacks are given, both are called, `sharpFunc` first.
    Impl().QueueRequest(assetBundleName, {.assetType = &assetType,
                                          .assetName = assetName,
                                          .luaFunc = std::move(func),
                                          .sharpFunc = std::move(action)});
}

void AssetBundleManager::LoadAllAssetAsync(const std::string& assetBundleName, const std::string& assetName,
                                           const Type& assetType, LoadAssetRequest::AllAssetsCallback action,
                                           ScriptFunction func) {
    // The flag makes the request skip the name and hand the whole list to the script function, not
    // just one asset.
    Impl().QueueRequest(assetBundleName, {.assetType = &assetType,
                                          .assetName = assetName,
                                          .luaFunc = std::move(func),
                                          .allAssetSharpFunc = std::move(action),
                                          .isLoadAllAsset = true});
}

std::shared_ptr<AsyncOperation> AssetBundleManager::LoadSceneAsync(const std::string& assetBundleName,
                                                                   const std::string& sceneName,
                                                                   bool isAddtive) {
    // The bundle has to be open before the scene can load. UnloadSceneAsync does not give this
    // reference back; that takes an UnloadAssetBundle of its own.
    if (!Impl().LoadAssetBundle(assetBundleName, false)) return nullptr;
    return Scenes::Load(sceneName, isAddtive ? SceneMode::Additive : SceneMode::Single);
}

std::shared_ptr<AsyncOperation> AssetBundleManager::UnloadSceneAsync(const std::string& sceneName) {
    return Scenes::Unload(sceneName);
}

void AssetBundleManager::UnloadAssetBundle(const std::string& assetBundleName, bool isThorough) {
    Impl().UnloadAssetBundle(assetBundleName, isThorough);
}

void AssetBundleManager::SetDontUnloadList(std::optional<std::vector<std::string>> unloadList) {
    // No list counts as an empty one. Bundles that are already open keep the mark they got when
    // they were opened.
    Impl().SetDontUnloadList(std::move(unloadList).value_or(std::vector<std::string>()));
}

std::optional<std::vector<std::string>> AssetBundleManager::GetAllDependencies(
    const std::string& assetBundleName) {
    std::vector<std::string> dependencies = Impl().GetAllDependencies(assetBundleName);
    if (dependencies.empty()) return std::nullopt;
    return dependencies;
}

std::string AssetBundleManager::GetAssetFullPath(const std::string& assetName, bool& isDownload) {
    // Impl() would make the manager too, but only Initialize also restarts the relay after
    // UnInitialize. The same holds for LoadLuaAssetBundle.
    Initialize();
    return Impl().GetAssetFullPath(assetName, isDownload);
}

Ref<Bundle> AssetBundleManager::LoadFileInternal(const std::string& assetBundleName,
                                                 const std::string& assetPath, bool isDownloaded) {
    // Bundles from here and from LoadFileAsyncInternal do not enter the manager's tables, so
    // UnloadAssetBundle does not count them. The path and the flag must come from the same
    // GetAssetFullPath call.
    return Impl().LoadFileInternal(assetBundleName, assetPath, isDownloaded);
}

std::shared_ptr<BundleRequest> AssetBundleManager::LoadFileAsyncInternal(const std::string& assetBundleName,
                                                                         const std::string& assetPath,
                                                                         bool isDownloaded) {
    return Impl().LoadFileAsyncInternal(assetBundleName, assetPath, isDownloaded);
}

Ref<Bundle> AssetBundleManager::LoadLuaAssetBundle(const std::string& assetBundleName) {
    Initialize();
    return Impl().OpenFile(assetBundleName);
}

std::optional<std::string> AssetBundleManager::LoadDatasFromFile(const std::string& assetPath,
                                                                 const std::string& assetBundleName) {
    return LoadFileAndroidJavaBridge::SyncLoadStreamingAssestFile(assetPath, assetBundleName);
}

std::string AssetBundleManager::DescyptLuaBytes(std::string data) {
    // Works on its own copy of the data. This offset comes from the build settings, while bundles
    // go by GameSetting::EncryptOffset.
    LoadFileAndroidJavaBridge::DecryptBytes(data, BuildSettings::Current().scriptByteOffset);
    return data;
}

Ref<Object> AssetBundleManager::LoadRawAsset(const std::string& /*assetBundleName*/,
                                             const Type* /*assetType*/) {
    return {};
}

void AssetBundleManager::LoadRawAssetAsync(const std::string& /*assetBundleName*/, const Type* /*assetType*/,
                                           ScriptFunction func) {
    constexpr float Delay = 0.1f;
    // The function is moved into the closure because it has to outlive this call.
    Impl().Hooks().CallAfter(Delay, [func = std::move(func)] { func(nullptr); });
}

std::vector<Ref<Texture>> AssetBundleManager::LoadLightmap(const std::string& lightmapDir) {
    std::vector<Ref<Texture>> lightmaps;
    // Throws when the folder cannot be opened. The endings are compared with case: a folder with
    // "a.png", "b.exr", "c.PNG" and "d.txt" gives two entries.
    for (const auto& entry : std::filesystem::directory_iterator(lightmapDir)) {
        const std::string name = entry.path().filename();
        if (entry.is_regular_file() && (name.ends_with("png") || name.ends_with("exr")))
            lightmaps.emplace_back();
    }
    return lightmaps;
}

}  // namespace lumora
