#include "client/core/settings/Types.h"

#include "client/core/settings/GameSetting.h"
#include "client/core/settings/GameURL.h"
#include "client/core/settings/LuaConst.h"
#include "engine/device/Types.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/HeldAssets.h"

namespace lumora {

void RegisterSettingsTypes() {
    engine::RegisterDeviceTypes();
    engine::RegisterType<GameSetting>("GameSetting");
    engine::RegisterType<GameURL>("GameURL");
    engine::RegisterType<LuaConst>("LuaConst");
    engine::ListingHeldAssets().Disconnect(&GameSetting::loadingTexture);
    engine::ListingHeldAssets().Connect(
        [](std::vector<engine::ObjectId>* held) { held->push_back(GameSetting::loadingTexture.Id()); },
        &GameSetting::loadingTexture);
}

}  // namespace lumora
