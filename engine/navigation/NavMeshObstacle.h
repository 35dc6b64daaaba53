#pragma once

#include "engine/navigation/NavMeshFeature.h"

namespace engine {

/// A box that, while it carves, is cut out of the navigation mesh. It follows its object's yaw and stays
/// upright. Moving it rebuilds the tiles below it, so it suits doors and crates, not characters.
class NavMeshObstacle : public NavMeshFeature {
public:
    static void Describe(TypeBuilder<NavMeshObstacle>& type);

    bool carving = false;
    Vec3 center;  ///< In the object's own space, as is the size.
    Vec3 size{1, 1, 1};

protected:
    void AddTo(NavFeatures& features) const override;
};

}  // namespace engine
