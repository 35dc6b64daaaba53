/*
 * Registers the settings types first, then StringEncrypt as a plain type and RoutineRunner as a
 * hidden one, in one call.
 */
#include "client/core/util/Types.h"

#include "client/core/settings/Types.h"
#include "client/core/util/RoutineRunner.h"
#include "client/core/util/StringEncrypt.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

void RegisterUtilTypes() {
    RegisterSettingsTypes();
    engine::RegisterType<StringEncrypt>("StringEncrypt");
    engine::RegisterHiddenType<RoutineRunner>("RoutineRunner");
}

}  // namespace lumora
