#include "client/core/script/facades/Types.h"

#include "client/core/app/Types.h"
#include "client/core/script/facades/IDClassification.h"
#include "client/core/script/facades/JsonAgent.h"
#include "client/core/script/facades/ProfilerAgent.h"
#include "client/core/script/facades/ScreenCaptrueNow.h"
#include "client/core/script/facades/ScriptUtils.h"
#include "client/core/script/facades/SystemAgent.h"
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
    RegisterType<IDClassification>("IDClassification");
    RegisterType<JsonAgent>("JsonAgent");
    RegisterType<ProfilerAgent>("ProfilerAgent");
    RegisterType<ScreenCaptrueNow>("ScreenCaptrueNow");
    RegisterType<SystemAgent>("SystemAgent");
    RegisterHiddenType<JsonNode>("JsonNode");
}

}  // namespace lumora
