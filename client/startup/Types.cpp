#include "client/startup/Types.h"

#include "client/core/app/Types.h"
#include "client/startup/Launch.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

void RegisterStartupTypes() {
    RegisterAppTypes();
    engine::RegisterHiddenType<Launch>("Launch");
}

}  // namespace lumora
