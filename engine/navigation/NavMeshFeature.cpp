/*
 * Keeps one shared list of the enabled features, and asks them in the order they were enabled to
 * add their carvings and links whenever the mesh is built or queried.
 */
#include "engine/navigation/NavMeshFeature.h"

#include "engine/base/Immortal.h"

namespace engine {
namespace {

struct EnabledFeatures {
    std::vector<const NavMeshFeature*> list;
};

}  // namespace

NavFeatures NavMeshFeature::Gather() {
    NavFeatures features;
    for (const NavMeshFeature* feature : Immortal<EnabledFeatures>().list) feature->AddTo(features);
    return features;
}

void NavMeshFeature::OnEnable() {
    Immortal<EnabledFeatures>().list.push_back(this);
}

void NavMeshFeature::OnDisable() {
    std::erase(Immortal<EnabledFeatures>().list, this);
}

}  // namespace engine
