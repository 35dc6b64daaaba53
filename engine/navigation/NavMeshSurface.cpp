/*
 * Collects the triangles of the ground colliders into a `WalkableMesh` and hands out the mesh of
 * the surface enabled last. Enabled surfaces share one list and one revision counter, which goes
 * up when the list changes, when a build succeeds and when an update rebuilds tiles. Obstacles and
 * links are not watched: `CurrentMesh` gathers them at each call and lets the mesh find the
 * differences.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/CharacterController.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

struct Surfaces {
    std::vector<NavMeshSurface*> enabled;
    int revision = 0;
};

// Characters and agents are looked for in the parents too, so colliders on their child objects do
// not become ground. An obstacle is left out even while it does not carve.
bool IsGround(const Collider& collider, int layerMask) {
    const SceneObject& object = collider.Owner();
    return !collider.IsTrigger() && Layers::InMask(object.Layer(), layerMask) &&
           !object.GetComponentInParents<CharacterController>() &&
           !object.GetComponentInParents<NavMeshAgent>() && !object.GetComponent<NavMeshObstacle>();
}

}  // namespace

void NavMeshSurface::Describe(TypeBuilder<NavMeshSurface>& type) {
    type.Field("layerMask", &NavMeshSurface::layerMask, Stored | Scripted)
        .Field("agentRadius", &NavSettings::agentRadius, Stored | Scripted)
        .Field("agentHeight", &NavSettings::agentHeight, Stored | Scripted)
        .Field("stepHeight", &NavSettings::stepHeight, Stored | Scripted)
        .Field("slopeLimit", &NavSettings::slopeLimit, Stored | Scripted)
        .Field("cellSize", &NavSettings::cellSize, Stored | Scripted)
        .Field("tileCells", &NavSettings::tileCells, Stored | Scripted)
        .Method("Build", &NavMeshSurface::Build);
}

const WalkableMesh* NavMeshSurface::CurrentMesh() {
    Surfaces& surfaces = Immortal<Surfaces>();
    if (surfaces.enabled.empty()) return nullptr;
    NavMeshSurface& surface = *surfaces.enabled.back();
    surface.BuildOnce();
    if (!surface.mesh) return nullptr;
    NavFeatures features = NavMeshFeature::Gather();
    if (surface.mesh->Update(std::move(features.carvings), std::move(features.links))) ++surfaces.revision;
    return surface.mesh.get();
}

// Changed obstacles and links are counted in `CurrentMesh`, so call that first to compare with an
// up to date number.
int NavMeshSurface::Revision() {
    return Immortal<Surfaces>().revision;
}

void NavMeshSurface::Build() {
    // Set before the work, so a build that throws is not tried again at each query; a direct call
    // of `Build` still tries.
    hasTriedToBuild = true;
    std::vector<Vec3> corners;
    for (const Ref<Collider>& collider : SceneObject::FindComponents<Collider>()) {
        if (IsGround(*collider, layerMask)) collider->AppendSurface(corners);
    }
    NavFeatures features = NavMeshFeature::Gather();
    // The settings are copied into the mesh, so changing them later has no effect until the next
    // build. The old mesh is replaced after the new one is complete.
    mesh = std::make_unique<WalkableMesh>(*this, corners, std::move(features.carvings),
                                          std::move(features.links));
    ++Immortal<Surfaces>().revision;
}

void NavMeshSurface::OnEnable() {
    Immortal<Surfaces>().enabled.push_back(this);
    ++Immortal<Surfaces>().revision;
}

void NavMeshSurface::OnStart() {
    BuildOnce();
}

void NavMeshSurface::OnDisable() {
    // The surface enabled before this one, if there is one, takes over, so agents must plan again.
    std::erase(Immortal<Surfaces>().enabled, this);
    ++Immortal<Surfaces>().revision;
}

void NavMeshSurface::BuildOnce() {
    if (!hasTriedToBuild) Guarded([this] { Build(); });
}

}  // namespace engine
