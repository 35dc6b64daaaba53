/*
 * Enters the three controllers of the preview scenes in the engine's type registry as hidden
 * types, once the library types have been registered.
 */
#include "client/world/character/Types.h"

#include "client/world/character/PadcontrolPlayer.h"
#include "client/world/character/ThirdPersonController.h"
#include "client/world/character/VY_ThirdPersonController.h"
#include "engine/animation/Types.h"
#include "engine/navigation/Types.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Types.h"

using namespace engine;

namespace lumora {

void RegisterCharacterTypes() {
    RegisterAnimationTypes();
    // The navigation types go in ahead of VY_ThirdPersonController, whose description requires a
    // NavMeshAgent.
    RegisterNavigationTypes();
    RegisterUiTypes();
    RegisterHiddenType<VY_ThirdPersonController>("VY_ThirdPersonController");
    RegisterHiddenType<ThirdPersonController>("ThirdPersonController");
    RegisterHiddenType<PadcontrolPlayer>("PadcontrolPlayer");
}

}  // namespace lumora
