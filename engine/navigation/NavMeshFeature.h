#pragma once

#include <vector>

#include "engine/navigation/NavGeometry.h"
#include "engine/scene/Component.h"

namespace engine {

/// Everything that changes the mesh after it was built.
struct NavFeatures {
    std::vector<NavCarving> carvings;
    std::vector<NavLink> links;
};

/// A component that changes the navigation mesh while it is enabled.
class NavMeshFeature : public Component {
public:
    /// Of all enabled features, as they stand now.
    static NavFeatures Gather();

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void AddTo(NavFeatures& features) const = 0;
};

}  // namespace engine
