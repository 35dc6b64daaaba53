/*
 * Keeps a mesh's lists in main memory and sends them to GL when the mesh is bound. StreamsOf
 * describes the eight vertex lists in one table, from which Validate compares their lengths and
 * Upload lays them out one after another in a single buffer. Edit only marks the bounds and the
 * upload as stale, and LocalBounds and Bind catch up later. Whoever keeps the reference from Edit
 * and changes the data after that has to call Edit again.
 */
#include "engine/graphics/Mesh.h"

#include <GLES3/gl31.h>

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Shapes.h"
#include "engine/graphics/SharedAsset.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
namespace {

/// One list of vertex values as GL reads it.
struct Stream {
    // Points into the vector, so a Stream must not outlive a change to the list.
    const void* values;
    std::size_t count;
    std::size_t stride;
    GLint components;
    GLenum type;
    // What the shader reads for every vertex when the list is empty.
    Vec4 whenMissing;

    std::size_t Bytes() const { return count * stride; }
};

template <class Value>
Stream StreamOf(const std::vector<Value>& values, GLint components, GLenum type, Vec4 whenMissing = Vec4(0)) {
    return {values.data(), values.size(), sizeof(Value), components, type, whenMissing};
}

/// In the order of the attribute locations that every vertex shader declares.
std::array<Stream, 8> StreamsOf(const MeshData& data) {
    return {StreamOf(data.positions, 3, GL_FLOAT),
            StreamOf(data.normals, 3, GL_FLOAT, Vec4(0, 1, 0, 0)),
            StreamOf(data.tangents, 4, GL_FLOAT),
            StreamOf(data.colors, 4, GL_UNSIGNED_BYTE, Vec4(1)),
            StreamOf(data.uv0, 2, GL_FLOAT),
            StreamOf(data.uv1, 2, GL_FLOAT),
            StreamOf(data.boneIndices, 4, GL_UNSIGNED_SHORT),
            StreamOf(data.boneWeights, 4, GL_FLOAT)};
}

}  // namespace

void MeshData::Clear() {
    // A list added to MeshData must be named here too, or it outlasts Clear.
    [](auto&... lists) { (lists.clear(), ...); }(positions, normals, tangents, colors, uv0, uv1, boneIndices,
                                                 boneWeights, indices, submeshes, bindPoses);
}

void MeshData::ComputeNormals() {
    // The normals get their new length before Validate, which would otherwise reject a list left
    // over from another vertex count. Validate in turn makes sure that the indices used below are
    // within the positions.
    normals.assign(positions.size(), Vec3(0));
    Validate();
    // Indices after the last whole triangle are skipped: with 7 of them the loop runs at 0 and 3.
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        const Vec3& corner = positions[indices[first]];
        // The cross product is twice as long as the triangle's area, so large triangles count for
        // more at a shared vertex. The corners (0,0,0), (1,0,0) and (0,1,0) give (0,0,1).
        const Vec3 weighted =
            glm::cross(positions[indices[first + 1]] - corner, positions[indices[first + 2]] - corner);
        for (std::size_t index = first; index < first + 3; ++index) normals[indices[index]] += weighted;
    }
    // A vertex without triangles, or with only flat ones, has the sum zero, which cannot be
    // normalized. It gets a normal that points up.
    for (Vec3& normal : normals) normal = glm::length(normal) > 0 ? glm::normalize(normal) : Vec3(0, 1, 0);
}

void MeshData::Validate() const {
    for (const Stream& stream : StreamsOf(*this)) {
        // An empty list is allowed and means that the mesh lacks those values.
        if (stream.count != 0 && stream.count != positions.size()) {
            throw Error("A mesh of {} vertices has a list of {} values", positions.size(), stream.count);
        }
    }
    // The maximum of an empty range is undefined, hence the first test.
    if (!indices.empty() && std::ranges::max(indices) >= positions.size()) {
        throw Error("A mesh of {} vertices has the index {}", positions.size(), std::ranges::max(indices));
    }
    for (const Submesh& submesh : submeshes) {
        if (!Holds(submesh)) throw Error("A submesh reaches outside the mesh's {} indices", indices.size());
    }
}

bool MeshData::Holds(const Submesh& run) const {
    // The sum is taken in 64 bits because two large ints could overflow. In a mesh of 36 indices a
    // run of 6 from 30 fits, and a run of 7 does not.
    return run.firstIndex >= 0 && run.indexCount >= 0 &&
           std::int64_t{run.firstIndex} + run.indexCount <= std::ssize(indices);
}

void Mesh::Describe(TypeBuilder<Mesh>& type) {
    type.StaticProperty("quad", &Mesh::Quad)
        .StaticProperty("cube", &Mesh::Cube)
        .StaticProperty("sphere", &Mesh::Sphere)
        .Property("vertexCount", &Mesh::VertexCount)
        .Property("submeshCount", &Mesh::SubmeshCount)
        .Property("positions", [](const Mesh& mesh) { return mesh.Data().positions; })
        .Property("bounds", &Mesh::LocalBounds, &Mesh::SetLocalBounds)
        .Method("Copy", &Mesh::Copy);
}

Mesh::Mesh(MeshData data) : data(std::move(data)) {
    // The parameter has the same name and is already moved from, so the member needs `this`.
    this->data.Validate();
}

Ref<Mesh> Mesh::Quad() {
    static Ref<Mesh> mesh;
    return SharedAsset(mesh, "Quad", QuadShape);
}

Ref<Mesh> Mesh::Cube() {
    static Ref<Mesh> mesh;
    return SharedAsset(mesh, "Cube", CubeShape);
}

Ref<Mesh> Mesh::Sphere() {
    static Ref<Mesh> mesh;
    return SharedAsset(mesh, "Sphere", SphereShape);
}

MeshData& Mesh::Edit() {
    // This also gives up a box from SetLocalBounds, which the next LocalBounds then computes anew.
    boundsAreStale = uploadIsStale = true;
    return data;
}

Ref<Mesh> Mesh::Copy() const {
    const Ref<Mesh> copy = Create<Mesh>(data);
    copy->SetName(Name());
    // A box that was set by hand cannot be found from the data, so it is carried over.
    copy->SetLocalBounds(LocalBounds());
    return copy;
}

int Mesh::SubmeshCount() const {
    // A mesh without submeshes counts as having one, which SubmeshAt makes from all the indices.
    return std::max(1, static_cast<int>(data.submeshes.size()));
}

Submesh Mesh::SubmeshAt(int index) const {
    if (index < 0 || index >= SubmeshCount()) throw Error("Mesh '{}' has no submesh {}", Name(), index);
    return data.submeshes.empty() ? Submesh{0, static_cast<int>(data.indices.size())} : data.submeshes[index];
}

const Bounds& Mesh::LocalBounds() const {
    if (std::exchange(boundsAreStale, false)) {
        // Starting at a vertex keeps the origin out of the box: x values of 5 and 8 give 5 to 8,
        // not 0 to 8. A mesh without vertices gets an empty box at the origin.
        Vec3 lowest = data.positions.empty() ? Vec3(0) : data.positions.front();
        Vec3 highest = lowest;
        for (const Vec3& position : data.positions) {
            lowest = glm::min(lowest, position);
            highest = glm::max(highest, position);
        }
        bounds = Bounds::FromCorners(lowest, highest);
    }
    return bounds;
}

void Mesh::SetLocalBounds(const Bounds& box) {
    bounds = box;
    boundsAreStale = false;
}

void Mesh::Upload() {
    // Edit hands out the data unchecked, so it is checked again before the GPU gets to use the
    // indices.
    data.Validate();
    const auto streams = StreamsOf(data);
    std::size_t totalBytes = 0;
    for (const Stream& stream : streams) totalBytes += stream.Bytes();

    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
    // This only reserves the room, which the loop then fills list by list. With 24 positions of 12
    // bytes, the next list that is present starts at byte 288.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(totalBytes), nullptr, GL_DYNAMIC_DRAW);
    GLintptr offset = 0;
    for (GLuint location = 0; location < streams.size(); ++location) {
        const Stream& stream = streams[location];
        if (stream.count == 0) {
            // An earlier upload may have switched this array on, and the vertex array remembers
            // that.
            glDisableVertexAttribArray(location);
            // This value belongs to the context, but every mesh asks for the same one.
            glVertexAttrib4fv(location, &stream.whenMissing.x);
            continue;
        }
        glBufferSubData(GL_ARRAY_BUFFER, offset, static_cast<GLsizeiptr>(stream.Bytes()), stream.values);
        glEnableVertexAttribArray(location);
        // GL notes the bound vertex buffer along with the pointer. The 0 says that the values are
        // tightly packed. Only bytes are normalized, so a color channel of 255 arrives as 1.
        glVertexAttribPointer(location, stream.components, stream.type, stream.type == GL_UNSIGNED_BYTE, 0,
                              reinterpret_cast<const void*>(offset));
        offset += static_cast<GLintptr>(stream.Bytes());
    }
    // The vertex array also records this binding, so it must be bound before Upload runs, as Bind
    // sees to.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(data.indices) * GLsizeiptr{sizeof(std::uint32_t)},
                 data.indices.data(), GL_DYNAMIC_DRAW);
    ++Graphics::CurrentFrame().meshUploads;
    uploadIsStale = false;
}

void Mesh::Bind() {
    // The three objects are made together, so testing one is enough.
    if (!vertexArray) {
        vertexArray = GlObject(GlObject::Kind::VertexArray);
        vertexBuffer = GlObject(GlObject::Kind::Buffer);
        indexBuffer = GlObject(GlObject::Kind::Buffer);
    }
    glBindVertexArray(vertexArray.Id());
    if (uploadIsStale) Upload();
}

}  // namespace engine
