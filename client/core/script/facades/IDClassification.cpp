/*
 * Exposes the number to scripts, both as a stored field and through its setter.
 */
#include "client/core/script/facades/IDClassification.h"

#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

void IDClassification::Describe(TypeBuilder<IDClassification>& type) {
    type.Field("classicID", &IDClassification::classicID, Stored | Scripted)
        .Method("SetClassicID", &IDClassification::SetClassicID);
}

}  // namespace lumora
