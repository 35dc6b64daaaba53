#pragma once

#include <memory>

#include "engine/navigation/WalkableMesh.h"
#include "engine/scene/Component.h"

namespace engine {

/// Builds the navigation mesh from the solid colliders of the scene, apart from those of characters and
/// obstacles. It does so when it starts, or at the first query if that comes sooner. Of several enabled
/// surfaces the latest is used.
class NavMeshSurface : public Component, public NavSettings {
public:
    static void Describe(TypeBuilder<NavMeshSurface>& type);

    /// The mesh in use, with the obstacles and links as they stand now; null when there is none.
    static const WalkableMesh* CurrentMesh();
    /// Changes whenever `CurrentMesh` has given another mesh or a changed one.
    static int Revision();

    int layerMask = ~0;  ///< Of the colliders that count.

    /// Builds again from the colliders of this moment. When that fails it throws, and the old mesh stays.
    void Build();

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void BuildOnce();

    std::unique_ptr<WalkableMesh> mesh;
    bool hasTriedToBuild = false;
};

}  // namespace engine
