/*
 * Merges the meshes of renderers that look alike into one mesh, so that neighbours can share a
 * draw call. `Combine` splits the renderers into members, one for each material slot, groups the
 * members that are alike and gives each group a batch. `Merge` copies their triangles into the
 * batch's space and notes which indices belong to whom. `TakeOver` lists the batch and flags its
 * renderers. `AddDrawings` still asks the renderers whether they are enabled and what material and
 * properties they have, so those may change later; the shapes and places are fixed by the merge.
 */
#include "engine/pipeline/StaticBatch.h"

#include <tuple>
#include <unordered_set>

#include "engine/reflect/TypeBuilder.h"

namespace engine {
namespace {

/// Transparent things must be sorted one by one.
bool CanBeBatched(const MeshRenderer& renderer) {
    const auto isOpaque = [](const Ref<Material>& material) {
        return material && material->Queue() <= RenderQueue::LastOpaque;
    };
    // A renderer without materials passes, since the test holds for an empty list, but it yields
    // no members in `Combine`.
    return !renderer.isBatched && renderer.sharedMesh &&
           std::ranges::all_of(renderer.sharedMaterials, isOpaque);
}

/// Appends the vertices that a run of indices uses, moved by `matrix`, and returns where its indices went.
Submesh Append(MeshData& merged, const MeshData& source, Submesh run, const Mat4& matrix) {
    // Normals need the inverse transpose to stay at right angles to a surface that is scaled
    // unevenly: stretching x by 2 turns (1, 1, 0) into the direction of (0.5, 1, 0). Tangents lie
    // in the surface and take the plain matrix.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    // A negative determinant, as from a scale of (-1, 1, 1), turns triangles inside out. The sign
    // in the tangent's w and the order of the indices are flipped to make up for it.
    const bool mirrors = glm::determinant(glm::mat3(matrix)) < 0;
    const auto copyVertex = [&](std::uint32_t vertex) {
        merged.positions.push_back(MultiplyPoint(matrix, source.positions[vertex]));
        if (!source.normals.empty())
            merged.normals.push_back(Normalized(normalMatrix * source.normals[vertex]));
        if (!source.tangents.empty()) {
            const Vec4& tangent = source.tangents[vertex];
            merged.tangents.emplace_back(Normalized(MultiplyVector(matrix, Vec3(tangent))),
                                         mirrors ? -tangent.w : tangent.w);
        }
        if (!source.colors.empty()) merged.colors.push_back(source.colors[vertex]);
        if (!source.uv0.empty()) merged.uv0.push_back(source.uv0[vertex]);
        if (!source.uv1.empty()) merged.uv1.push_back(source.uv1[vertex]);
        return static_cast<std::uint32_t>(merged.positions.size() - 1);
    };

    // Drops an incomplete last triangle: 7 indices become 6. The reversal below relies on whole
    // triangles.
    const Submesh placed{static_cast<int>(merged.indices.size()), run.indexCount - run.indexCount % 3};
    // Maps each source vertex to its copy, so that triangles of this run go on sharing vertices.
    // The map lasts for one call, so a vertex used by two runs is copied for both.
    std::vector<std::optional<std::uint32_t>> copies(source.positions.size());
    for (const std::uint32_t vertex : std::span(source.indices).subspan(run.firstIndex, placed.indexCount)) {
        if (!copies[vertex]) copies[vertex] = copyVertex(vertex);
        merged.indices.push_back(*copies[vertex]);
    }
    // Reversing the whole run flips every triangle: 0 1 2, 3 4 5 becomes 5 4 3, 2 1 0. It also
    // reverses the order of the triangles.
    if (mirrors) std::reverse(merged.indices.begin() + placed.firstIndex, merged.indices.end());
    return placed;
}

}  // namespace

void StaticBatch::Describe(TypeBuilder<StaticBatch>& type) {
    type.StaticMethod("CombineBelow", &StaticBatch::CombineBelow)
        .StaticMethod("Combine", [](const std::vector<Ref<SceneObject>>& objects, Ref<SceneObject> root) {
            Combine(objects, root);
        });
}

bool StaticBatch::AreAlike(const Member& first, const Member& second) {
    const auto traitsOf = [](const Member& member) {
        const MeshRenderer& renderer = *member.renderer;
        const MeshData& data = renderer.sharedMesh->Data();
        // Besides what affects drawing, the members must have the same kinds of vertex data.
        // `Append` skips an array that is empty, so a mix would leave the merged arrays with
        // different lengths, no longer in step with the positions.
        return std::tuple(renderer.sharedMaterials[member.slot], renderer.Owner().Layer(),
                          renderer.sortingOrder, renderer.shadowCasting, renderer.receivesShadows,
                          renderer.lightmapIndex, renderer.lightmapScaleOffset, data.normals.empty(),
                          data.tangents.empty(), data.colors.empty(), data.uv0.empty(), data.uv1.empty());
    };
    return traitsOf(first) == traitsOf(second);
}

void StaticBatch::Combine(std::span<const Ref<SceneObject>> objects, Ref<SceneObject> root) {
    std::vector<Ref<MeshRenderer>> renderers;
    std::unordered_set<Ref<MeshRenderer>> seen;
    for (const Ref<SceneObject>& object : objects) {
        const Ref<MeshRenderer> renderer = object ? object->GetComponent<MeshRenderer>() : nullptr;
        // An object may be given twice; `seen` keeps its renderer from being merged twice.
        if (renderer && CanBeBatched(*renderer) && seen.insert(renderer).second)
            renderers.push_back(renderer);
    }

    std::vector<std::vector<Member>> groups;
    for (const Ref<MeshRenderer>& renderer : renderers) {
        renderer->sharedMesh->Data().Validate();
        // Each slot is grouped by itself, so a renderer with two materials can belong to two
        // batches.
        for (int slot = 0; slot < std::ssize(renderer->sharedMaterials); ++slot) {
            const Member member{renderer, slot};
            // Comparing with the first member is enough, as being alike is plain equality of
            // traits.
            const auto group = std::ranges::find_if(
                groups, [&](const auto& known) { return AreAlike(known.front(), member); });
            (group != groups.end() ? *group : groups.emplace_back()).push_back(member);
        }
    }

    for (std::vector<Member>& group : groups) {
        // Made only once there is a group, so input with nothing to batch leaves no empty object
        // behind. The later groups share it.
        if (!root) root = SceneObject::New("Static Batches");
        root->AddComponent<StaticBatch>([&](StaticBatch& batch) { batch.Merge(std::move(group)); });
    }
}

void StaticBatch::CombineBelow(SceneObject& root) {
    std::vector<Ref<SceneObject>> objects;
    root.Walk(Inactive::Skipped, [&](SceneObject& object) { objects.emplace_back(object); });
    Combine(objects, root);
}

// Needs at least one member, with all renderers and their meshes still alive. The first member's
// placement stands for the group, apart from the bounds, which `GetPlacement` works out for the
// merged mesh.
void StaticBatch::Merge(std::vector<Member> alike) {
    members = std::move(alike);
    placement = members.front().renderer->GetPlacement();
    // Vertices are stored relative to the batch's object, so moving that object moves the whole
    // batch, while moving a member's object afterwards does not change the merged mesh.
    const Mat4 toLocal = GetTransform().WorldToLocal();
    MeshData merged;
    for (Member& member : members) {
        const Mesh& source = *member.renderer->sharedMesh;
        // A slot beyond the last submesh repeats that submesh, as in `Renderer::AddMesh`, and so
        // gets its own copy of the triangles.
        member.indices =
            Append(merged, source.Data(), source.SubmeshAt(std::min(member.slot, source.SubmeshCount() - 1)),
                   toLocal * member.renderer->GetTransform().LocalToWorld());
    }
    mesh = Create<Mesh>(std::move(merged));
    mesh->SetName("Batch of " + Owner().Name());
}

void StaticBatch::TakeOver(bool batched) {
    // A batch that has no mesh yet stays unlisted.
    SetListed(batched && mesh);
    for (const Member& member : members) {
        if (member.renderer) member.renderer->isBatched = batched;
    }
}

Placement StaticBatch::GetPlacement() const {
    Placement placed = placement;
    placed.bounds = mesh->LocalBounds().Transformed(GetTransform().LocalToWorld());
    return placed;
}

void StaticBatch::AddDrawings(const Camera&, std::vector<Drawing>& drawings) {
    // True while the last drawing is this batch's own and ends where the next member's indices
    // begin. It starts out false, so a drawing that another drawable appended is not extended.
    bool canExtendLast = false;
    for (const Member& member : members) {
        const MeshRenderer* renderer = member.renderer.Get();
        if (!renderer || !renderer->IsActiveAndEnabled() ||
            member.slot >= std::ssize(renderer->sharedMaterials)) {
            // The skipped member leaves a gap in the indices, so the next one has to start a new
            // drawing.
            canExtendLast = false;
            continue;
        }
        const Ref<Material> material = renderer->sharedMaterials[member.slot];
        const bool isPlain = renderer->properties.IsEmpty();
        // `Merge` appended the members in this order, so their runs touch: 36 indices from 0 and
        // 24 from 36 become one call of 60. The material is compared again because it may have
        // been replaced since the merge.
        if (canExtendLast && isPlain && drawings.back().call.material == material) {
            drawings.back().call.indices->indexCount += member.indices.indexCount;
            continue;
        }
        // A renderer with properties of its own gets a drawing to itself, because a call carries
        // just one set; `canExtendLast` then stops the next member from joining it.
        drawings.push_back({.call = {.mesh = mesh,
                                     .material = material,
                                     .properties = isPlain ? nullptr : &renderer->properties,
                                     .indices = member.indices},
                            .objectToWorld = GetTransform().LocalToWorld()});
        canExtendLast = isPlain;
    }
}

}  // namespace engine
