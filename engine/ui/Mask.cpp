/*
 * Describes the mask to reflection, with its one stored and scripted switch, `showGraphic`.
 */
#include "engine/ui/Mask.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void Mask::Describe(TypeBuilder<Mask>& type) {
    type.Base<UiComponent>().Property("showGraphic", &Mask::ShowsGraphic, &Mask::SetShowGraphic,
                                      Stored | Scripted);
}

}  // namespace engine
