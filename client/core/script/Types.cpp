/*
 * Registers the script host's types by calling the socket and resource registrations.
 */
#include "client/core/script/Types.h"

#include "client/core/net/Types.h"
#include "client/resources/Types.h"

namespace lumora {

void RegisterScriptHostTypes() {
    RegisterGameSocketTypes();
    RegisterResourcesTypes();
}

}  // namespace lumora
