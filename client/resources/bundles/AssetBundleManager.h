#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/resources/bundles/AssetBundleManagerImpl.h"
#include "client/resources/bundles/EmojiAtlasTable.h"
#include "engine/assets/SpriteAtlasRequests.h"

namespace engine {
class Material;
class Shader;
class Texture;
}  // namespace engine

namespace lumora {

/// Loads bundles and their assets by name: from the download folder, else from the package. Main thread only.
///
/// Each synchronous load and each answered request takes one reference on its bundle, whether or not the
/// asset exists, and each unload gives one back; the bundle closes with the last. A bundle's first load also
/// takes one on every bundle that the manifest names for it, and its *next* unload gives those back, even
/// when the bundle itself stays. Until the scripts have the manifest loaded, bundles come without their
/// dependencies.
class AssetBundleManager {
public:
    static void Describe(engine::TypeBuilder<AssetBundleManager>& type);

    // The scripts place these here for other components.
    static inline engine::Ref<engine::Shader> BlurCenterShader;
    static inline engine::Ref<engine::Shader> ColorAdjustEffectShader;
    static inline engine::Ref<engine::Shader> WaterWaveShader;
    static inline engine::Ref<engine::Shader> HeightFogPresetShader;  ///< Only the scripts read it.
    static inline engine::Ref<engine::Shader> HeightFogGlobalShader;  ///< Only the scripts read it.
    static inline engine::Ref<engine::Material> ShadowProjectorMaterial;
    static inline engine::Ref<EmojiAtlasTable> Emoji;

    static inline bool UseNewAssetBundleManager = false;  ///< Only the scripts read it.
    /// There is no editor, so assets always come from bundles.
    static constexpr bool SimulateAssetBundleInEditor = false;

    /// Also starts the relay of atlas requests, when that is not running.
    static void Initialize(const std::string& manifestName = engine::BundleManifest::BundleName,
                           bool loadManifest = false);
    /// Only stops the relay: the bundles, the manifest and the holders stay.
    static void UnInitialize();
    /// Made at the first need, for the life of the process.
    static AssetBundleManagerImpl& Impl();

    /// Keeps the first callback of a tag, and raises `EventName::SpriteAtlasCallback` for the scripts to
    /// answer.
    static void RequestAtlas(const std::string& tag, const engine::AtlasCallback& callback);
    static void SpriteAtlasCallback(const std::string& tag, engine::Ref<engine::Asset> spriteAtlas);

    static engine::Ref<engine::Object> LoadAsset(const std::string& assetBundleName,
                                                 const std::string& assetName, const engine::Type& assetType);
    /// Opens the bundle without its dependencies.
    static engine::Ref<engine::Bundle> GetAssetBundle(const std::string& assetBundleName);

    /// The requests for one bundle are answered in order. When it cannot be opened, none of them is.
    static void LoadAssetAsync(const std::string& assetBundleName, const std::string& assetName,
                               const engine::Type& assetType, LoadAssetRequest::AssetCallback action,
                               engine::ScriptFunction func = {});
    /// Loads every asset of the type, whatever `assetName` is.
    static void LoadAllAssetAsync(const std::string& assetBundleName, const std::string& assetName,
                                  const engine::Type& assetType, LoadAssetRequest::AllAssetsCallback action,
                                  engine::ScriptFunction func = {});

    /// Null when the bundle cannot be opened.
    static std::shared_ptr<engine::AsyncOperation> LoadSceneAsync(const std::string& assetBundleName,
                                                                  const std::string& sceneName,
                                                                  bool isAddtive);
    static std::shared_ptr<engine::AsyncOperation> UnloadSceneAsync(const std::string& sceneName);

    /// With `isThorough`, the assets that were loaded from a bundle go when it closes.
    static void UnloadAssetBundle(const std::string& assetBundleName, bool isThorough);
    /// A bundle that is opened from now on and has one of these texts in its name is never unloaded.
    static void SetDontUnloadList(std::optional<std::vector<std::string>> unloadList);
    /// None without a manifest, and for a bundle that needs no other.
    static std::optional<std::vector<std::string>> GetAllDependencies(const std::string& assetBundleName);

    /// The path for the two functions below. For a package with a byte offset it is one for the Java loader.
    static std::string GetAssetFullPath(const std::string& assetName, bool& isDownload);
    /// The caller owns the bundle. A packaged ".ab" file with a byte offset opens only once it is
    /// recompressed.
    static engine::Ref<engine::Bundle> LoadFileInternal(const std::string& assetBundleName,
                                                        const std::string& assetPath, bool isDownloaded);
    static std::shared_ptr<engine::BundleRequest> LoadFileAsyncInternal(const std::string& assetBundleName,
                                                                        const std::string& assetPath,
                                                                        bool isDownloaded);
    /// The caller owns the bundle.
    static engine::Ref<engine::Bundle> LoadLuaAssetBundle(const std::string& assetBundleName);
    /// A packaged file with the byte offset removed.
    static std::optional<std::string> LoadDatasFromFile(const std::string& assetPath,
                                                        const std::string& assetBundleName);
    /// Lowers every byte by the build's `scriptByteOffset`. The scripts know it by this spelling.
    static std::string DescyptLuaBytes(std::string data);

    // Scripts that were written for an editor call these. They find nothing.
    static engine::Ref<engine::Object> LoadRawAsset(const std::string& assetBundleName,
                                                    const engine::Type* assetType);
    /// Calls `func` with nil after 0.1 s.
    static void LoadRawAssetAsync(const std::string& assetBundleName, const engine::Type* assetType,
                                  engine::ScriptFunction func);
    /// One empty entry for each "png" or "exr" file directly in the folder.
    static std::vector<engine::Ref<engine::Texture>> LoadLightmap(const std::string& lightmapDir);
};

}  // namespace lumora
