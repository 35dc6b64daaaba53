/*
 * Lists all the bundles that one bundle needs, directly or through others, by walking the map of
 * direct dependencies depth first.
 */
#include "engine/assets/BundleManifest.h"

#include <set>

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void BundleManifest::Describe(TypeBuilder<BundleManifest>& type) {
    type.Field("dependencies", &BundleManifest::dependencies, Stored | Scripted | ReadOnly)
        .Method("AllDependencies", &BundleManifest::AllDependencies);
}

// A bundle is added once its own needs have been: if A needs B and C, and B needs C, A gives C, B.
// `seen` also ends cycles, and a bundle without an entry gives an empty list.
std::vector<std::string> BundleManifest::AllDependencies(const std::string& bundle) const {
    struct Visit {
        std::string bundle;
        std::size_t next = 0;
    };
    std::vector<std::string> ordered;
    std::set<std::string> seen = {bundle};
    std::vector<Visit> path = {{bundle}};
    while (!path.empty()) {
        Visit& visit = path.back();
        const auto direct = dependencies.find(visit.bundle);
        if (direct != dependencies.end() && visit.next < direct->second.size()) {
            const std::string& dependency = direct->second[visit.next++];
            if (seen.insert(dependency).second) path.push_back({dependency});
        } else {
            ordered.push_back(std::move(visit.bundle));
            path.pop_back();
        }
    }
    ordered.pop_back();  // The bundle itself.
    return ordered;
}

}  // namespace engine
