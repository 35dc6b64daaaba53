#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/BundleArchive.h"
#include "engine/reflect/Ref.h"
#include "engine/scene/BackgroundTask.h"

namespace engine {

class Bundle;

/// For the requests below that start from now on.
inline LoadPriority bundleLoadPriority = LoadPriority::High;

/// A bundle file that is being read and checked in the background.
class BundleRequest : public AsyncOperation {
public:
    static void Describe(TypeBuilder<BundleRequest>& type);

    static std::shared_ptr<BundleRequest> Start(const std::string& location);

    /// None until the request is done, and when the file could not be opened.
    Ref<Bundle> Result() const { return bundle; }

    /// Blocks until the request is done.
    void Finish();

private:
    std::string location;
    /// Waits for the reading, which owns this request until it has ended. Empty once the request is done.
    std::function<std::shared_ptr<const BundleArchive>()> takeArchive;
    Ref<Bundle> bundle;
};

/// Assets that are being decoded in the background. It yields nothing when their bundle is unloaded
/// meanwhile.
class AssetRequest : public AsyncOperation {
public:
    static void Describe(TypeBuilder<AssetRequest>& type);

    /// `indices` are entries of the bundle's archive.
    static std::shared_ptr<AssetRequest> Start(const Bundle& bundle, const std::vector<std::size_t>& indices,
                                               const Type& type);

    /// Empty until the request is done.
    const std::vector<Ref<Object>>& AllResults() const { return assets; }
    Ref<Object> Result() const { return assets.empty() ? nullptr : assets.front(); }

private:
    std::vector<Ref<Object>> assets;
};

}  // namespace engine
