#include "client/core/i18n/Types.h"

#include "client/core/i18n/Lang.h"
#include "client/core/util/Types.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

void RegisterI18nTypes() {
    RegisterUtilTypes();
    engine::RegisterType<Lang>("Lang");
}

}  // namespace lumora
