/*
 * Opens archives as bundles, keeps the list of those that are open and loads assets from them by
 * name or type. Both public ways to open lead to one private `Open`, which logs failures and
 * returns nothing instead of throwing. Searching and loading are passed on to the bundle's
 * `AssetSet`, either directly or through a request for the asynchronous calls. A bundle stays in
 * the shared list until `Destroy`, which `Unload` also goes through, and that list is what
 * references to other bundles are looked up in.
 */
#include "engine/assets/Bundle.h"

#include <algorithm>

#include "engine/assets/AssetSet.h"
#include "engine/base/Error.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
namespace {

// A type of its own gives the list its own `Immortal` instance, apart from any other vector of
// bundles.
struct OpenBundles : std::vector<Ref<Bundle>> {};

// Lets callers through reflection leave the type out: null stands for any asset.
const Type& OrAnyAsset(const Type* type) {
    return type ? *type : TypeOf<Asset>();
}

}  // namespace

void Bundle::Describe(TypeBuilder<Bundle>& type) {
    // The lambdas choose between overloads or fill in a missing type; methods that need neither
    // are bound directly.
    type.StaticMethod("Open", [](const std::string& location) { return Open(location); })
        .StaticMethod("OpenAsync", &Bundle::OpenAsync)
        .StaticMethod("All", &Bundle::All)
        .StaticMethod("UnloadAll", &Bundle::UnloadAll)
        .Property("name", &Bundle::Name)
        .Method("AssetNames", &Bundle::AssetNames)
        .Method("Contains", &Bundle::Contains)
        .Method("Load", [](Bundle& bundle, const std::string& name,
                           const Type* wanted) { return bundle.Load(name, OrAnyAsset(wanted)); })
        .Method("LoadAll",
                [](Bundle& bundle, const Type* wanted) { return bundle.LoadAll(OrAnyAsset(wanted)); })
        .Method("LoadAsync", [](Bundle& bundle, const std::string& name,
                                const Type* wanted) { return bundle.LoadAsync(name, OrAnyAsset(wanted)); })
        .Method("LoadAllAsync",
                [](Bundle& bundle, const Type* wanted) { return bundle.LoadAllAsync(OrAnyAsset(wanted)); })
        .Method("Unload", &Bundle::Unload);
}

Ref<Bundle> Bundle::Open(const std::string& location) {
    // Reading is handed over as a function, so that its errors are caught and logged in the shared
    // `Open`.
    return Open(location, [&] { return ReadBundleArchive(location); });
}

Ref<Bundle> Bundle::Open(std::shared_ptr<const BundleArchive> archive) {
    return Open(archive->Name(), [&] { return archive; });
}

Ref<Bundle> Bundle::Open(const std::string& location,
                         const std::function<std::shared_ptr<const BundleArchive>()>& read) {
    try {
        auto archive = read();
        // The name is known only once the archive has been read, so the test for a duplicate
        // cannot come earlier. Names must be unique because `Find` goes by name alone.
        if (Find(archive->Name())) throw Error("a bundle \"{}\" is open already", archive->Name());
        return Immortal<OpenBundles>().emplace_back(Create<Bundle>(std::move(archive)));
    } catch (const std::exception& error) {
        Log::Error("The bundle {} cannot be opened: {}", location, error.what());
        return {};
    }
}

std::shared_ptr<BundleRequest> Bundle::OpenAsync(const std::string& location) {
    return BundleRequest::Start(location);
}

bool Bundle::IsBundleName(std::string_view name) {
    return name.ends_with(".ab") || name.ends_with(".assetbundle");
}

// Compares names exactly, case included, unlike the search for assets within a bundle.
Ref<Bundle> Bundle::Find(std::string_view name) {
    const auto& open = Immortal<OpenBundles>();
    const auto found =
        std::ranges::find_if(open, [&](const Ref<Bundle>& bundle) { return bundle->Name() == name; });
    return found == open.end() ? nullptr : *found;
}

std::vector<Ref<Bundle>> Bundle::All() {
    return Immortal<OpenBundles>();
}

void Bundle::UnloadAll(bool withObjects) {
    // `All` returns a copy. `Unload` erases from the list itself, which would upset a loop that
    // ran over it directly.
    for (const Ref<Bundle>& bundle : All()) {
        if (bundle) bundle->Unload(withObjects);
    }
}

Bundle::Bundle(std::shared_ptr<const BundleArchive> archive)
    : assets(std::make_shared<AssetSet>(std::move(archive), AssetSet::Keeping::Releasable)) {}

const std::string& Bundle::Name() const {
    return assets->Archive()->Name();
}

// Gives one name for each entry, so assets of different types that share a name make it appear
// more than once.
std::vector<std::string> Bundle::AssetNames() const {
    std::vector<std::string> names;
    for (const BundleArchive::Entry& entry : assets->Archive()->Entries()) names.push_back(entry.name);
    return names;
}

bool Bundle::Contains(std::string_view assetName) const {
    return assets->Find(assetName, TypeOf<Asset>()).has_value();
}

// A name that is not found gives null without a message, while an asset that is found but fails to
// load is logged by the set.
Ref<Object> Bundle::Load(std::string_view assetName, const Type& type) {
    const std::optional<std::size_t> index = assets->Find(assetName, type);
    return index ? assets->Load(*index, type) : nullptr;
}

std::vector<Ref<Object>> Bundle::LoadAll(const Type& type) {
    std::vector<Ref<Object>> loaded;
    for (const std::size_t index : assets->FindAll(type)) {
        // Assets that fail to load are logged and left out, so the result can be shorter than the
        // list of matches.
        if (const Ref<Object> asset = assets->Load(index, type)) loaded.push_back(asset);
    }
    return loaded;
}

std::shared_ptr<AssetRequest> Bundle::LoadAsync(std::string_view assetName, const Type& type) {
    const std::optional<std::size_t> index = assets->Find(assetName, type);
    // A missing asset still gives a request, only with no indices to load.
    return AssetRequest::Start(*this, index ? std::vector{*index} : std::vector<std::size_t>(), type);
}

std::shared_ptr<AssetRequest> Bundle::LoadAllAsync(const Type& type) {
    return AssetRequest::Start(*this, assets->FindAll(type), type);
}

// Without `withObjects` only the bundle is destroyed here, and the assets it has loaded are not.
void Bundle::Unload(bool withObjects) {
    Destroy();
    if (withObjects) assets->DestroyLoaded();
}

void Bundle::Destroy() {
    // Leaving the list means that `Find` no longer gives this bundle and that its name can be
    // opened again. Doing it here covers a direct `Destroy` as well as `Unload`.
    std::erase(Immortal<OpenBundles>(), Ref(this));
    Object::Destroy();
}

}  // namespace engine
