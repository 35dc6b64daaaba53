#include "client/core/script/facades/Types.h"

#include "client/core/app/Types.h"
#include "client/core/script/facades/ScriptUtils.h"
#include "client/render/Types.h"
#include "client/render/environment/Types.h"
#include "client/ui/Types.h"
#include "engine/animation/Types.h"
#include "engine/navigation/Types.h"
#include "engine/physics/Types.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

void RegisterFacadeTypes() {
    RegisterAnimationTypes();
    RegisterNavigationTypes();
    RegisterPhysicsTypes();
    RegisterAppTypes();
    RegisterClientUiTypes();
    RegisterRenderTypes();
    RegisterEnvironmentTypes();
    RegisterType<ScriptUtils>("ScriptUtils");
    ScriptUtils::HoldAssets();
}

}  // namespace lumora
