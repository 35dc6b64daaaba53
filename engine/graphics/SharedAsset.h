#pragma once

#include "engine/reflect/Ref.h"
#include "engine/scene/Asset.h"

namespace engine {

/// The asset in `slot`. It is made from what `makeArgument` gives on first need, and again if it was
/// destroyed.
template <class T, class MakeArgument>
Ref<T> SharedAsset(Ref<T>& slot, const char* name, MakeArgument makeArgument) {
    if (!slot) {
        slot = Create<T>(makeArgument());
        slot->SetName(name);
    }
    return slot;
}

}  // namespace engine
