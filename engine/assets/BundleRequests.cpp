/*
 * Moves reading and decoding to background tasks and does the rest in their completion callbacks.
 * A bundle request hands the archive it read to Bundle::Open, and an asset request hands decoded
 * bytes to the bundle's asset set. Results are stored before Complete is called.
 */
#include "engine/assets/BundleRequests.h"

#include <map>

#include "engine/assets/AssetSet.h"
#include "engine/assets/Bundle.h"
#include "engine/base/Error.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
namespace {

using DecodedAssets = std::map<std::size_t, std::string>;

DecodedAssets Decode(const BundleArchive& archive, const std::vector<std::size_t>& indices) {
    DecodedAssets decoded;
    try {
        for (const std::size_t index : indices) decoded.emplace(index, archive.Read(index));
    } catch (const Error&) {
        // The load on the main thread meets the same fault, and reports it with the asset's name.
    }
    return decoded;
}

std::optional<std::string> Take(DecodedAssets& decoded, std::size_t index) {
    // Moves the bytes out instead of copying them. An index that was not decoded gives none.
    auto node = decoded.extract(index);
    return node ? std::optional(std::move(node.mapped())) : std::nullopt;
}

}  // namespace

void BundleRequest::Describe(TypeBuilder<BundleRequest>& type) {
    type.Base<AsyncOperation>().Property("bundle", &BundleRequest::Result);
}

std::shared_ptr<BundleRequest> BundleRequest::Start(const std::string& location) {
    auto request = std::make_shared<BundleRequest>();
    request->location = location;
    auto reading = RunInBackground([location] { return ReadBundleArchive(location); }, bundleLoadPriority);
    // Weak, because the reading's callback below holds the request, and a strong pointer back
    // would make a cycle.
    request->takeArchive = [weak = std::weak_ptr(reading)] { return weak.lock()->TakeResult(); };
    reading->WhenDone([request] { request->Finish(); });
    return request;
}

void BundleRequest::Finish() {
    if (!takeArchive) return;
    // The exchange empties takeArchive before the wait begins, so a later call to Finish, such as
    // the one from the callback, returns at once.
    bundle = Bundle::Open(location, std::exchange(takeArchive, nullptr));
    Complete();
}

void AssetRequest::Describe(TypeBuilder<AssetRequest>& type) {
    type.Base<AsyncOperation>()
        .Property("asset", &AssetRequest::Result)
        .Property("allAssets", &AssetRequest::AllResults);
}

std::shared_ptr<AssetRequest> AssetRequest::Start(const Bundle& bundle,
                                                  const std::vector<std::size_t>& indices, const Type& type) {
    std::vector<std::size_t> missing = indices;
    // Only the decoding skips loaded assets; the callback still asks for all. If 5 of 2, 5, 7 is
    // loaded, 2 and 7 are decoded and all three are loaded in that order.
    std::erase_if(missing, [&](std::size_t index) { return bundle.Assets()->IsLoaded(index); });
    const auto decoding =
        RunInBackground([archive = bundle.Assets()->Archive(), missing] { return Decode(*archive, missing); },
                        bundleLoadPriority);

    auto request = std::make_shared<AssetRequest>();
    // The task is captured by reference, as a callback that owned its own task would keep it
    // alive. The bundle is tested inside because it may be gone by then.
    decoding->WhenDone([request, indices, &type, &task = *decoding, bundle = Ref(&bundle)] {
        DecodedAssets decoded = task.TakeResult();
        for (const std::size_t index : indices) {
            const Ref<Object> asset =
                bundle ? bundle->Assets()->Load(index, type, Take(decoded, index)) : nullptr;
            if (asset) request->assets.push_back(asset);
        }
        request->Complete();
    });
    return request;
}

}  // namespace engine
