#pragma once

#include <utility>
#include <vector>

#include "engine/base/Log.h"

namespace lumora {

/// Grows and shrinks an array by one element.
struct ArrayHelper {
    template <class T>
    static T& AddArrayElement(std::vector<T>& array, std::type_identity_t<T> element = {}) {
        return array.emplace_back(std::move(element));
    }

    /// An index outside the array is only logged.
    template <class T>
    static void DeleteArrayElement(std::vector<T>& array, int index) {
        if (index < 0 || std::cmp_greater_equal(index, array.size())) {
            engine::Log::Warning("invalid index in DeleteArrayElement: {}", index);
            return;
        }
        array.erase(array.begin() + index);
    }
};

}  // namespace lumora
