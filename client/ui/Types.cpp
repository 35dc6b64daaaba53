#include "client/ui/Types.h"

#include "client/ui/LuaUIEventListener.h"
#include "client/ui/MaskEx.h"
#include "client/ui/UiBridge.h"
#include "client/ui/ValueRelays.h"
#include "client/ui/tweens/Types.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Types.h"

namespace lumora {

using namespace engine;

namespace {

void RegisterRelays() {
    RegisterType<LuaUIEventListener>("LuaUIEventListener");
    RegisterType<SliderValueRelay>("SliderValueRelay");
    RegisterType<ToggleValueRelay>("ToggleValueRelay");
    RegisterType<UiBridge>("UiBridge");
}

}  // namespace

void RegisterClientUiTypes() {
    RegisterUiTypes();
    RegisterTweenPlayerTypes();
    RegisterRelays();
    RegisterType<MaskEx>("MaskEx");
}

}  // namespace lumora
