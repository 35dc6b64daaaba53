/*
 * Exposes the roof's lists and show mode to storage and scripts; the check at its start looks at
 * the list's length, so a list of empty references keeps the component enabled.
 */
#include "client/render/environment/scenery/HouseTop.h"

#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

void HouseTop::Describe(TypeBuilder<HouseTop>& type) {
    type.Field("rendererList", &HouseTop::rendererList, Stored | Scripted)
        .Field("showList", &HouseTop::showList, Stored | Scripted)
        .Field("showType", &HouseTop::showType, Stored | Scripted);
}

void HouseTop::OnStart() {
    if (rendererList.empty()) SetEnabled(false);
}

}  // namespace lumora
