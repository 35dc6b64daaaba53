#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/BundleArchive.h"
#include "engine/assets/BundleRequests.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Asset.h"

namespace engine {

class AssetSet;

/// An open bundle file. Its scenes can be loaded by name, and other bundles' assets can refer to its own.
///
/// An asset is asked for by its path within the bundle or by the last part of that, in any case and with or
/// without its extension. It is made at its first load, and every load gives that one while it lives. What is
/// missing gives none; what is damaged gives none and one error line. Main thread only.
class Bundle : public Object {
public:
    static void Describe(TypeBuilder<Bundle>& type);

    /// Takes a path or a local location. A bundle of a name that is open already is refused.
    static Ref<Bundle> Open(const std::string& location);
    static Ref<Bundle> Open(std::shared_ptr<const BundleArchive> archive);
    static std::shared_ptr<BundleRequest> OpenAsync(const std::string& location);

    /// Whether a name ends in ".ab" or ".assetbundle".
    static bool IsBundleName(std::string_view name);

    static Ref<Bundle> Find(std::string_view name);
    /// In the order of opening.
    static std::vector<Ref<Bundle>> All();
    static void UnloadAll(bool withObjects);

    explicit Bundle(std::shared_ptr<const BundleArchive> archive);

    /// As it was packed: "ui/chat.ab".
    const std::string& Name() const;
    std::vector<std::string> AssetNames() const;
    bool Contains(std::string_view assetName) const;

    /// A template that is asked for as a `SceneObject` gives its dormant root.
    Ref<Object> Load(std::string_view assetName, const Type& type);
    std::vector<Ref<Object>> LoadAll(const Type& type);

    template <class T>
    Ref<T> Load(std::string_view assetName) {
        return Load(assetName, TypeOf<T>()).template As<T>();
    }

    /// These decode in the background.
    std::shared_ptr<AssetRequest> LoadAsync(std::string_view assetName, const Type& type);
    std::shared_ptr<AssetRequest> LoadAllAsync(const Type& type);

    /// Closes the bundle, and destroys or keeps the assets that were loaded from it.
    void Unload(bool withObjects);
    /// `Unload(false)`.
    void Destroy() override;

    const std::shared_ptr<AssetSet>& Assets() const { return assets; }

private:
    friend class BundleRequest;

    /// Logs what `read` throws as the reason why `location` cannot be opened.
    static Ref<Bundle> Open(const std::string& location,
                            const std::function<std::shared_ptr<const BundleArchive>()>& read);

    std::shared_ptr<AssetSet> assets;
};

}  // namespace engine
