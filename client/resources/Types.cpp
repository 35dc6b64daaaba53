/*
 * Registers the resource types with the reflection system under fixed names, after the types of
 * the modules that they build on.
 */
#include "client/resources/Types.h"

#include "client/core/events/Types.h"
#include "client/core/i18n/Types.h"
#include "client/platform/Types.h"
#include "client/resources/bundles/AssetBundleManager.h"
#include "client/resources/bundles/FrameHooks.h"
#include "client/resources/download/Types.h"
#include "client/resources/update/AssetBundleRecompress.h"
#include "client/resources/update/UpdateManager.h"
#include "engine/assets/AssetKinds.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Types.h"

namespace lumora {

using namespace engine;

// This one call also covers the UI, event, i18n, platform and download types.
void RegisterResourcesTypes() {
    RegisterUiTypes();
    RegisterEventTypes();
    RegisterI18nTypes();
    RegisterPlatformTypes();
    RegisterDownloadTypes();

    // The table is registered as a type and then as a stored asset kind, which ties it to files
    // ending in ".emoji.json".
    RegisterType<EmojiData>("EmojiData");
    RegisterType<EmojiAtlasTable>("EmojiAtlasTable");
    RegisterStoredAssetKind<EmojiAtlasTable>(".emoji.json");

    RegisterType<AssetBundleManager>("AssetBundleManager");
    RegisterHiddenType<FrameHooks>("FrameHooks");
    RegisterType<AssetBundleRecompress>("AssetBundleRecompress");
    RegisterHiddenType<UpdateManager>("UpdateManager");
}

}  // namespace lumora
