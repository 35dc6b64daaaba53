#pragma once

#include <vector>

#include "engine/base/Immortal.h"
#include "engine/reflect/Ref.h"

namespace engine {

/// The enabled components of a class that has few of them, in the order of enabling. The class keeps it.
template <class T>
std::vector<Ref<T>>& EnabledList() {
    struct List : std::vector<Ref<T>> {};
    return Immortal<List>();
}

}  // namespace engine
