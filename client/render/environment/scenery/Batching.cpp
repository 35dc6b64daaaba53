/*
 * Merges static meshes at run time in two ways. One component takes a prepared list of objects and
 * combines it in the frame after its start. The other gathers the renderers below a root at its
 * creation, groups their objects by shared mesh and drops the groups whose copies would cost too
 * many vertices. Both end in the same combine call, which gets the objects and a root.
 */
#include "client/render/environment/scenery/Batching.h"

#include <tsl/ordered_map.h>

#include "engine/base/Log.h"
#include "engine/pipeline/StaticBatch.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

namespace {

/// A batch holds a copy of the mesh for each use.
bool IsTooHeavyToCopy(int vertexCount, std::size_t uses) {
    // A mesh of 5500 vertices is merged when it is used twice but not when it is used three times,
    // and one of 6000 is left out from the second use on. A single use passes at any size.
    constexpr int TooHeavyForTwo = 6000;
    constexpr int TooHeavyForThree = 5000;
    return (vertexCount >= TooHeavyForTwo && uses > 1) || (vertexCount >= TooHeavyForThree && uses > 2);
}

}  // namespace

void CustomBatching::Describe(TypeBuilder<CustomBatching>& type) {
    type.Field("isStaticBatch", &CustomBatching::isStaticBatch, Stored | Scripted);
}

void StaticBatching::Describe(TypeBuilder<StaticBatching>& type) {
    type.Field("root", &StaticBatching::root, Stored | Scripted)
        .Field("gos", &StaticBatching::gos, Stored | Scripted);
}

void StaticBatching::OnStart() {
    const bool hasGap = std::ranges::any_of(gos, [](const Ref<SceneObject>& object) { return !object; });
    if (gos.empty() || hasGap) return Log::Error("该场景要重新合批");
    StartRoutine(CombineNextFrame());
}

Routine StaticBatching::CombineNextFrame() {
    co_await NextFrame();
    StaticBatch::Combine(gos, root);
}

void StaticMeshCombine::Describe(TypeBuilder<StaticMeshCombine>& type) {
    type.Field("m_CombineRoot", &StaticMeshCombine::m_CombineRoot, Stored | Scripted);
}

void StaticMeshCombine::OnCreate() {
    if (!m_CombineRoot) return Log::Info("StaticBatch Init Error!");

    // Grouping by mesh yields the number of uses. The ordered map keeps the groups in the order in
    // which their meshes were first met, so the merged list does not depend on hashing.
    tsl::ordered_map<Ref<Mesh>, std::vector<Ref<SceneObject>>> users;
    for (const Ref<MeshRenderer>& renderer : m_CombineRoot->GetComponentsInChildren<MeshRenderer>()) {
        if (renderer->sharedMesh) users[renderer->sharedMesh].emplace_back(renderer->Owner());
    }
    std::vector<Ref<SceneObject>> combined;
    for (const auto& [mesh, objects] : users) {
        if (IsTooHeavyToCopy(mesh->VertexCount(), objects.size())) continue;
        combined.insert(combined.end(), objects.begin(), objects.end());
    }
    StaticBatch::Combine(combined, m_CombineRoot);
}

}  // namespace lumora
