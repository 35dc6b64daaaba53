/*
 * Registers the engine's graphics, net and services types, then seven platform classes, each under
 * the text given beside it.
 */
#include "client/platform/Types.h"

#include "client/platform/AndroidSdkManager.h"
#include "client/platform/GalleryAgent.h"
#include "client/platform/GameCenterSDK.h"
#include "client/platform/VoiceChatManager.h"
#include "client/platform/ZazizoZirAgent.h"
#include "engine/graphics/Types.h"
#include "engine/net/Types.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/services/Types.h"

namespace lumora {

using namespace engine;

void RegisterPlatformTypes() {
    RegisterGraphicsTypes();
    RegisterNetTypes();
    RegisterServicesTypes();

    // The text is independent of the C++ name, so renaming a class leaves its registered name
    // alone, while editing the text changes it for whoever looks the type up.
    RegisterType<ZazizoZirAgent>("ZazizoZirAgent");
    RegisterType<ZazizoZirCallback>("ZazizoZirCallback");
    RegisterType<PlatformSdkManager>("PlatformSdkManager");
    RegisterType<AndroidSdkManager>("AndroidSdkManager");
    RegisterType<VoiceChatManager>("VoiceChatManager");
    RegisterType<GalleryAgent>("GalleryAgent");
    RegisterType<GameCenterSDK>("GameCenterSDK");
}

}  // namespace lumora
