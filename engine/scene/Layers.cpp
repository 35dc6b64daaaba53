/*
 * Keeps one table of names, indexed by layer number, that all callers share. Changing it demands a
 * valid number, while the lookups answer a bad one with -1 or an empty name.
 */
#include "engine/scene/Layers.h"

#include <algorithm>
#include <array>

#include "engine/base/Error.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
namespace {

std::array<std::string, Layers::Count>& Names() {
    static std::array<std::string, Layers::Count> names{"Default", "TransparentFX", "Ignore Raycast",
                                                        "",        "Water",         "UI"};
    return names;
}

}  // namespace

void Layers::Describe(TypeBuilder<Layers>& type) {
    type.StaticMethod("NumberOf", &Layers::NumberOf).StaticMethod("NameOf", &Layers::NameOf);
}

void Layers::Define(int layer, std::string name) {
    // Must come first, because the array's subscript does not check its range.
    RequireValid(layer);
    Names()[layer] = std::move(name);
}

int Layers::NumberOf(std::string_view name) {
    const auto found = std::ranges::find(Names(), name);
    // Layers without a name hold an empty string, so a search for one could match and is refused.
    // When two layers share a name, the lower number is given.
    return name.empty() || found == Names().end() ? -1 : static_cast<int>(found - Names().begin());
}

std::string Layers::NameOf(int layer) {
    return layer >= 0 && layer < Count ? Names()[layer] : "";
}

void Layers::RequireValid(int layer) {
    if (layer < 0 || layer >= Count) throw Error("{} is no layer; layers go from 0 to {}", layer, Count - 1);
}

}  // namespace engine
