// Opens a bundle file, reads every asset and loads the texts and the manifest.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Types.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"

namespace {

using namespace engine;

/// Puts right the checksums of the two sections, which no mutation would get past.
void Seal(std::string& file) {
    constexpr std::size_t SignatureSize = 8;
    constexpr std::size_t NumberSize = sizeof(std::uint64_t);
    for (std::size_t at = SignatureSize; at + 2 * NumberSize <= file.size();) {
        std::uint64_t size = 0;
        file.copy(reinterpret_cast<char*>(&size), NumberSize, at);
        const std::string_view section = std::string_view(file).substr(at + 2 * NumberSize, size);
        const std::uint64_t checksum = Checksum(section);
        file.replace(at + NumberSize, NumberSize, reinterpret_cast<const char*>(&checksum), NumberSize);
        at += 2 * NumberSize + section.size();
    }
}

void LoadAssets(const Ref<Bundle>& bundle) {
    bundle->LoadAll(TypeOf<TextAsset>());
    if (const auto manifest = bundle->Load<BundleManifest>(BundleManifest::AssetName)) {
        for (const auto& [name, direct] : manifest->dependencies) manifest->AllDependencies(name);
    }
    bundle->Unload(true);
    Object::FreeDestroyed();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RegisterAssetsTypes();
    Log::Redirect([](const LogEntry&) {});

    std::string file(data, data + size);
    Seal(file);
    try {
        const auto archive = std::make_shared<BundleArchive>(std::move(file));
        LoadAssets(Bundle::Open(archive));
        archive->ReadAll();
    } catch (const Error&) {
        // The one way in which a bad file may end.
    }
    return 0;
}
