#pragma once

#include "engine/navigation/NavMeshFeature.h"
#include "engine/scene/Transform.h"

namespace engine {

/// Lets agents cross straight from one point of the navigation mesh to another. Both must lie on the mesh,
/// and no further apart than a tile is wide.
class NavMeshLink : public NavMeshFeature {
public:
    static void Describe(TypeBuilder<NavMeshLink>& type);

    Ref<Transform> start;
    Ref<Transform> end;
    bool bidirectional = true;
    int area = 0;  ///< Only agents whose area mask has this bit take the link.

protected:
    void AddTo(NavFeatures& features) const override;
};

}  // namespace engine
