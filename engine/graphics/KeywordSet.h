/*
 * Keeps the names of the switched-on keywords in a vector, each of them once.
 */
#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/graphics/ShaderName.h"

namespace engine {

/// The shader keywords that are switched on.
class KeywordSet {
public:
    bool Has(ShaderName keyword) const { return std::ranges::find(names, keyword) != names.end(); }

    // Switching off a keyword that is not there does nothing.
    void Set(ShaderName keyword, bool on) {
        if (!on) {
            std::erase(names, keyword);
        } else if (!Has(keyword)) {
            names.push_back(keyword);
        }
    }

    // The span looks into the vector, so a later Set can invalidate it.
    std::span<const ShaderName> Names() const { return names; }

private:
    std::vector<ShaderName> names;
};

}  // namespace engine
