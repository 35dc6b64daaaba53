#include "client/core/settings/SystemGlobalSetting.h"

#include "engine/base/Text.h"
#include "engine/device/SystemInfo.h"

namespace lumora {

bool SystemGlobalSetting::IsHuaWei() {
    return engine::Contains(engine::ToLower(engine::SystemInfo::DeviceModel()), "huawei");
}

}  // namespace lumora
