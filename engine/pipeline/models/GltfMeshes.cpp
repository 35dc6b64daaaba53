/*
 * Builds one mesh in the engine's conventions from the primitives of a glTF mesh. ReadMesh runs a
 * MeshReader, which for each primitive appends the vertices and then the triangles to lists that
 * all primitives share. Indices are therefore raised by the number of vertices that came before.
 * After each primitive an optional attribute list must be either empty or as long as the
 * positions, which Add sees to.
 */
#include "engine/pipeline/models/GltfMeshes.h"

#include <tiny_gltf.h>

#include <numeric>

namespace engine::gltf {
namespace {

/// Many primitives may share one accessor, so a small file could otherwise ask for any amount of memory.
constexpr size_t MaxElements = 1 << 22;

Vec3 ToPoint(Vec4 value) {
    return Vec3(value) * Mirror;
}

// Turns v over, since the two conventions count it from opposite edges: (0.25, 0.25) becomes
// (0.25, 0.75). A missing coordinate of (0, 0) is therefore stored as (0, 1).
Vec2 ToUv(Vec4 value) {
    return {value.x, 1 - value.y};
}

std::array<std::uint16_t, 4> ToBones(Vec4 value) {
    std::array<std::uint16_t, 4> bones{};
    // Clamping comes before the cast, as converting a float outside the target's range is
    // undefined: -3 becomes 0 and 70000 becomes 65535.
    for (int i = 0; i < 4; ++i) bones[i] = static_cast<std::uint16_t>(Clamp(value[i], 0, UINT16_MAX));
    return bones;
}

class MeshReader {
public:
    MeshReader(const tinygltf::Model& file, const tinygltf::Mesh& mesh) : file(file), mesh(mesh) {}

    // Can be called once, because the geometry is moved out at the end.
    Model::Geometry Read() {
        for (const tinygltf::Primitive& primitive : mesh.primitives) {
            if (primitive.mode != TINYGLTF_MODE_TRIANGLES) throw Error("only triangles are supported");
            // Called only for its check; the material's index itself is stored below, `None`
            // included, so that there is one entry for each submesh.
            if (primitive.material != Model::None) At(file.materials, primitive.material, "material");
            const size_t firstVertex = data.positions.size();
            AddVertices(primitive);
            AddTriangles(primitive, firstVertex);
            geometry.materials.push_back(primitive.material);
            // Counts the whole mesh so far, so that many primitives of moderate size are stopped
            // too.
            if (data.positions.size() + data.indices.size() > MaxElements) throw Error("it is too large");
        }
        data.Validate();
        if (data.normals.empty()) data.ComputeNormals();
        return std::move(geometry);
    }

private:
    void AddVertices(const tinygltf::Primitive& primitive) {
        const auto positions = primitive.attributes.find("POSITION");
        if (positions == primitive.attributes.end()) throw Error("a primitive has no positions");
        for (const Vec4& position : ReadVectors(file, positions->second))
            data.positions.push_back(ToPoint(position));

        Add(primitive, "NORMAL", data.normals, {0, 1, 0, 0}, ToPoint);
        // Mirroring one axis reverses a cross product, so w, the sign of the bitangent, is negated
        // along with x: (1, 0, 0, 1) is stored as (-1, 0, 0, -1).
        Add(primitive, "TANGENT", data.tangents, {1, 0, 0, 1},
            [](Vec4 value) { return value * Vec4(Mirror, -1); });
        Add(primitive, "COLOR_0", data.colors, Vec4(1),
            [](Vec4 value) { return ToColor32(Color::From(value)); });
        Add(primitive, "TEXCOORD_0", data.uv0, Vec4(0), ToUv);
        Add(primitive, "TEXCOORD_1", data.uv1, Vec4(0), ToUv);
        Add(primitive, "JOINTS_0", data.boneIndices, Vec4(0), ToBones);
        Add(primitive, "WEIGHTS_0", data.boneWeights, Vec4(0), std::identity());
    }

    /// Brings `list` to the length of the positions, if any primitive of the mesh has the attribute.
    template <class T, class Convert>
    void Add(const tinygltf::Primitive& primitive, const char* name, std::vector<T>& list, Vec4 missing,
             Convert convert) {
        // Looks at all primitives, including later ones. If the first has 4 vertices and no
        // colors, and the second has 3 with colors, the first adds 4 white entries and the second
        // ends at 7, level with the positions.
        const auto hasIt = [&](const tinygltf::Primitive& other) { return other.attributes.contains(name); };
        if (hasIt(primitive)) {
            for (const Vec4& value : ReadVectors(file, primitive.attributes.at(name), missing)) {
                list.push_back(convert(value));
            }
            if (list.size() != data.positions.size()) throw Error("{} is not as long as POSITION", name);
        } else if (std::ranges::any_of(mesh.primitives, hasIt)) {
            list.resize(data.positions.size(), convert(missing));
        }
    }

    void AddTriangles(const tinygltf::Primitive& primitive, size_t firstVertex) {
        const size_t vertexCount = data.positions.size() - firstVertex;
        // Without an index list the vertices are used in order, 0, 1, 2 and so on.
        std::vector<std::uint32_t> indices(vertexCount);
        std::iota(indices.begin(), indices.end(), 0);
        if (primitive.indices != Model::None) indices = ReadIndices(file, primitive.indices);
        if (indices.size() % 3 != 0) throw Error("a primitive ends in the middle of a triangle");

        // A submesh is its first index and its count, so it has to be added before the loop
        // lengthens the index list.
        data.submeshes.push_back({static_cast<int>(data.indices.size()), static_cast<int>(indices.size())});
        for (size_t triangle = 0; triangle < indices.size(); triangle += 3) {
            // Front faces run counter-clockwise in the file, and clockwise here.
            for (const size_t corner : {0, 2, 1}) {
                const std::uint32_t index = indices[triangle + corner];
                // Checked against this primitive's own vertices, before the shift, so that an
                // index cannot reach into another primitive. With `firstVertex` 4, the triangle 0,
                // 1, 2 is stored as 4, 6, 5.
                if (index >= vertexCount) throw Error("there is no vertex {}", index);
                data.indices.push_back(static_cast<std::uint32_t>(firstVertex + index));
            }
        }
    }

    const tinygltf::Model& file;
    const tinygltf::Mesh& mesh;
    Model::Geometry geometry;
    // Refers into this same object, so a copy of the reader would still write to the geometry of
    // the first one.
    MeshData& data = geometry.data;
};

}  // namespace

// The index must be valid, as it is not checked here. Errors are thrown again with the mesh's
// number in front.
Model::Geometry ReadMesh(const tinygltf::Model& file, int index) {
    try {
        return MeshReader(file, file.meshes[index]).Read();
    } catch (const Error& error) {
        throw Error("mesh {}: {}", index, error.what());
    }
}

}  // namespace engine::gltf
