/*
 * Writes a mesh as raw bytes and reads it back. Both directions go through ForEachList, so its
 * order is the format, and changing it makes bytes written earlier unreadable.
 */
#include "engine/pipeline/models/MeshBytes.h"

#include <bit>
#include <cstring>

#include "engine/base/Error.h"

namespace engine {
namespace {

// Counts and elements are copied straight from memory, so another byte order would give other
// bytes.
static_assert(std::endian::native == std::endian::little);

void ForEachList(auto& data, auto visit) {
    const auto visitAll = [&](auto&... lists) { (visit(lists), ...); };
    visitAll(data.positions, data.normals, data.tangents, data.colors, data.uv0, data.uv1, data.boneIndices,
             data.boneWeights, data.indices, data.submeshes, data.bindPoses);
}

// Also moves `bytes` past what it returns, so successive calls walk through the mesh.
std::string_view Take(std::string_view& bytes, size_t count) {
    if (count > bytes.size()) throw Error("the mesh is cut short");
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
}

}  // namespace

std::string WriteMeshBytes(const MeshData& data) {
    std::string bytes;
    ForEachList(data, [&]<class T>(const std::vector<T>& list) {
        const auto count = static_cast<std::uint32_t>(list.size());
        bytes.append(reinterpret_cast<const char*>(&count), sizeof count);
        // An empty list is its count alone, so a mesh with all eleven lists empty takes 44 bytes.
        if (count > 0) bytes.append(reinterpret_cast<const char*>(list.data()), count * sizeof(T));
    });
    return bytes;
}

MeshData ReadMeshBytes(std::string_view bytes) {
    MeshData data;
    ForEachList(data, [&]<class T>(std::vector<T>& list) {
        std::uint32_t count = 0;
        std::memcpy(&count, Take(bytes, sizeof count).data(), sizeof count);
        // Taken before the resize, so that a count larger than the data throws before memory is
        // asked for.
        const std::string_view elements = Take(bytes, count * sizeof(T));
        list.resize(count);
        std::ranges::copy(elements, reinterpret_cast<char*>(list.data()));
    });
    if (!bytes.empty()) throw Error("the mesh is followed by {} more bytes", bytes.size());
    data.Validate();
    return data;
}

}  // namespace engine
