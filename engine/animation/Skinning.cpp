/*
 * Moves the vertices of a mesh by weighted bone matrices, and measures which part of the mesh a
 * bone moves. `Skin` copies the source and overwrites positions, normals and tangents with what
 * the matrix from `Blend` makes of them. `MeasureBones` works on the mesh at rest, so its boxes
 * stay valid for every pose.
 */
#include "engine/animation/Skinning.h"

namespace engine {
namespace {

constexpr int BonesPerVertex = 4;

bool HasWeights(const MeshData& mesh) {
    // Both lists need an entry per vertex, as they are read by vertex index without further
    // checks.
    return mesh.boneIndices.size() == mesh.positions.size() &&
           mesh.boneWeights.size() == mesh.positions.size();
}

Mat4 Blend(const MeshData& source, size_t vertex, std::span<const Mat4> bones) {
    const auto& indices = source.boneIndices[vertex];
    const Vec4& weights = source.boneWeights[vertex];
    // A vertex that hangs wholly on its first bone takes that matrix as it is, without the
    // blending.
    if (weights.x == 1 && indices[0] < bones.size()) return bones[indices[0]];

    Mat4 blend(0);
    float atRest = 1;
    for (int slot = 0; slot < BonesPerVertex; ++slot) {
        if (weights[slot] == 0 || indices[slot] >= bones.size()) continue;
        blend += bones[indices[slot]] * weights[slot];
        atRest -= weights[slot];
    }
    // With weights 0.75 and 0.25 and the second bone beyond the list, `atRest` ends at 0.25, and
    // that much of the identity fills the gap. Without it the vertex would be drawn towards the
    // origin.
    return blend + Mat4(atRest);
}

}  // namespace

void Skin(const MeshData& source, std::span<const Mat4> bones, MeshData& posed) {
    // The copy brings along whatever is not posed below; without bones it remains as the mesh at
    // rest.
    posed = source;
    posed.boneIndices.clear();
    posed.boneWeights.clear();
    posed.bindPoses.clear();
    if (bones.empty()) return;

    for (size_t vertex = 0; vertex < source.positions.size(); ++vertex) {
        const Mat4 blend = HasWeights(source) ? Blend(source, vertex, bones) : bones.front();
        posed.positions[vertex] = MultiplyPoint(blend, source.positions[vertex]);
        if (vertex < posed.normals.size()) {
            // Scaled or blended matrices change the length of a direction, so it is normalized
            // again.
            posed.normals[vertex] = Normalized(MultiplyVector(blend, source.normals[vertex]));
        }
        if (vertex < posed.tangents.size()) {
            const Vec4& tangent = source.tangents[vertex];
            posed.tangents[vertex] = Vec4(Normalized(MultiplyVector(blend, Vec3(tangent))), tangent.w);
        }
    }
}

std::vector<std::optional<Bounds>> MeasureBones(const MeshData& source) {
    std::vector<std::optional<Bounds>> boxes(source.bindPoses.size());
    if (!HasWeights(source)) return boxes;
    for (size_t vertex = 0; vertex < source.positions.size(); ++vertex) {
        for (int slot = 0; slot < BonesPerVertex; ++slot) {
            const size_t bone = source.boneIndices[vertex][slot];
            // A slot with weight 0 still holds some index, which would stretch the box of a bone
            // that does not move this vertex.
            if (source.boneWeights[vertex][slot] == 0 || bone >= boxes.size()) continue;
            // The box starts at the first vertex, so that it does not take in the origin.
            if (!boxes[bone]) boxes[bone] = Bounds{source.positions[vertex]};
            boxes[bone]->Include(source.positions[vertex]);
        }
    }
    return boxes;
}

}  // namespace engine
