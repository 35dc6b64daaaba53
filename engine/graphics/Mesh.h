#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "engine/graphics/GlObject.h"
#include "engine/reflect/Ref.h"
#include "engine/scene/Asset.h"

namespace engine {

/// A run of a mesh's indices that is drawn with one material.
struct Submesh {
    int firstIndex = 0;
    int indexCount = 0;
};

/// Triangles, whose front is the side from which their corners run clockwise. Every list of vertex values is
/// either empty or as long as `positions`.
struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec4> tangents;
    std::vector<Color32> colors;
    std::vector<Vec2> uv0;
    std::vector<Vec2> uv1;
    std::vector<std::array<std::uint16_t, 4>> boneIndices;
    std::vector<Vec4> boneWeights;
    std::vector<std::uint32_t> indices;
    std::vector<Submesh> submeshes;  ///< Empty: one submesh with all the indices.
    std::vector<Mat4> bindPoses;     ///< For each bone, from the mesh's space to the bone's.

    /// Empties the lists and keeps their memory, so that refilling them every frame allocates nothing.
    void Clear();
    /// Smooth normals from the triangles.
    void ComputeNormals();
    /// Throws when a list has the wrong length or an index points outside.
    void Validate() const;
    /// Whether the run lies within the indices.
    bool Holds(const Submesh& run) const;
};

/// Geometry. It stays in memory and goes to the GPU when a draw first needs it.
class Mesh : public Asset {
public:
    static void Describe(TypeBuilder<Mesh>& type);

    Mesh() = default;
    explicit Mesh(MeshData data);

    /// Shared shapes, centred on the origin and one unit across. The quad lies in x and y and faces -z.
    static Ref<Mesh> Quad();
    static Ref<Mesh> Cube();
    static Ref<Mesh> Sphere();

    const MeshData& Data() const { return data; }
    /// The data, for changing it now: it is checked, measured and uploaded again when next needed.
    MeshData& Edit();
    Ref<Mesh> Copy() const;

    int VertexCount() const { return static_cast<int>(data.positions.size()); }
    int SubmeshCount() const;
    /// Throws for an index outside 0..SubmeshCount() - 1.
    Submesh SubmeshAt(int index) const;

    /// The box around the positions, unless one was set since the last `Edit`.
    const Bounds& LocalBounds() const;
    void SetLocalBounds(const Bounds& box);

    /// Brings the GPU's copy up to date and binds its vertex array. For the engine's drawing code.
    void Bind();

private:
    void Upload();

    MeshData data;
    mutable Bounds bounds;
    mutable bool boundsAreStale = true;
    bool uploadIsStale = true;
    GlObject vertexArray;
    GlObject vertexBuffer;
    GlObject indexBuffer;
};

}  // namespace engine
