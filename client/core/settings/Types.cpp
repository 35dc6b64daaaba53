#include "client/core/settings/Types.h"

#include "client/core/settings/GameSetting.h"
#include "client/core/settings/GameURL.h"
#include "client/core/settings/LuaConst.h"
#include "engine/device/Types.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

void RegisterSettingsTypes() {
    engine::RegisterDeviceTypes();
    engine::RegisterType<GameSetting>("GameSetting");
    engine::RegisterType<GameURL>("GameURL");
    engine::RegisterType<LuaConst>("LuaConst");
}

}  // namespace lumora
