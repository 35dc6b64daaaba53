/*
 * Registers the components of this directory with the engine's type system, after those of the
 * socket and the script host.
 */
#include "client/core/app/Types.h"

#include "client/core/app/Client_Main.h"
#include "client/core/app/ForceTargetFrameRate.h"
#include "client/core/app/FpsCounter.h"
#include "client/core/app/LogConsole.h"
#include "client/core/app/ReStartLuaTool.h"
#include "client/core/net/Types.h"
#include "client/core/script/Types.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

void RegisterAppTypes() {
    RegisterGameSocketTypes();
    RegisterScriptHostTypes();
    RegisterHiddenType<Client_Main>("Client_Main");
    RegisterHiddenType<ReStartLuaTool>("ReStartLuaTool");
    RegisterHiddenType<FpsCounter>("FpsCounter");
    RegisterHiddenType<LogConsole>("LogConsole");
    RegisterType<ForceTargetFrameRate>("ForceTargetFrameRate");
    // The handler connected here adds a `ReStartLuaTool` to an object, so that type is registered
    // first.
    ReStartLuaTool::ConnectToLang();
}

}  // namespace lumora
