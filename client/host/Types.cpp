/*
 * Calls the registration functions of navigation and of the client's modules in one fixed
 * sequence. A module with types of its own needs its call in this list, unless a function that is
 * already here makes that call itself.
 */
#include "client/host/Types.h"

#include "client/core/script/facades/Types.h"
#include "client/render/Types.h"
#include "client/render/environment/Types.h"
#include "client/startup/Types.h"
#include "client/ui/Types.h"
#include "client/world/cameras/Types.h"
#include "client/world/character/Types.h"
#include "client/world/effects/Types.h"
#include "client/world/markers/Types.h"
#include "client/world/streaming/Types.h"
#include "engine/navigation/Types.h"

namespace lumora {

void RegisterGameTypes() {
    engine::RegisterNavigationTypes();
    RegisterClientUiTypes();
    RegisterRenderTypes();
    RegisterEnvironmentTypes();
    RegisterCameraTypes();
    RegisterCharacterTypes();
    RegisterEffectTypes();
    RegisterMarkerTypes();
    RegisterStreamingTypes();
    RegisterStartupTypes();
    RegisterFacadeTypes();
}

}  // namespace lumora
