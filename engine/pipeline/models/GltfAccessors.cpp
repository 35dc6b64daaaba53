/*
 * Turns glTF accessors into plain vectors, matrices and indices. Each reader wraps its accessor in
 * an `Elements`, whose constructor checks the whole range against the buffer once and throws if it
 * does not fit; after that, elements are read by pointer and converted to `double` from whichever
 * component type the file uses.
 */
#include "engine/pipeline/models/GltfAccessors.h"

#include <tiny_gltf.h>

#include <cstring>

namespace engine::gltf {
namespace {

template <class T>
double Load(const unsigned char* bytes, bool normalized) {
    T value;
    // Copied and not cast, since the bytes need not be aligned for `T`.
    std::memcpy(&value, bytes, sizeof value);
    if (std::is_floating_point_v<T> || !normalized) return value;
    // Signed types have one more negative value than positive: the byte -128 gives -128 / 127,
    // just below -1, and is raised to -1. An unsigned 255 gives 1.
    return std::max(static_cast<double>(value) / std::numeric_limits<T>::max(), -1.0);
}

/// An accessor whose elements are known to lie within their buffer.
class Elements {
public:
    Elements(const tinygltf::Model& file, int index) : accessor(At(file.accessors, index, "accessor")) {
        if (accessor.sparse.isSparse) throw Error("accessor {} is sparse, which is not supported", index);
        const tinygltf::BufferView& view = At(file.bufferViews, accessor.bufferView, "buffer view");
        const std::vector<unsigned char>& buffer = At(file.buffers, view.buffer, "buffer").data;
        const int componentBytes = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        width = tinygltf::GetNumComponentsInType(accessor.type);
        if (componentBytes <= 0 || width <= 0) throw Error("accessor {} has an unknown type", index);

        componentSize = componentBytes;
        const size_t elementSize = componentSize * width;
        // A stride of 0 in the file means tightly packed, which the maximum turns into the
        // element's size.
        stride = std::max(view.byteStride, elementSize);
        const bool viewFits =
            view.byteOffset <= buffer.size() && view.byteLength <= buffer.size() - view.byteOffset;
        const size_t room = view.byteLength - std::min(accessor.byteOffset, view.byteLength);
        // Written with subtractions, each guarded by a check before it, so that huge values in the
        // file cannot wrap around. The last element needs only its own size, not a full stride: 96
        // bytes of room, elements of 12 and a stride of 16 allow 84 / 16 + 1 = 6.
        if (!viewFits || room < elementSize || accessor.count > (room - elementSize) / stride + 1) {
            throw Error("accessor {} reaches outside its buffer", index);
        }
        // Points into the model's buffer, so the model must outlive this object.
        first = buffer.data() + view.byteOffset + accessor.byteOffset;
    }

    size_t Count() const { return accessor.count; }
    int Width() const { return width; }

    // Does not check its arguments; they must be below `Count()` and `Width()`.
    double Number(size_t element, int component) const {
        const double number = Read(first + element * stride + component * componentSize);
        if (!std::isfinite(number)) throw Error("an accessor holds a number that is not finite");
        return number;
    }

private:
    double Read(const unsigned char* bytes) const {
        switch (accessor.componentType) {
            case TINYGLTF_COMPONENT_TYPE_BYTE: return Load<std::int8_t>(bytes, accessor.normalized);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Load<std::uint8_t>(bytes, accessor.normalized);
            case TINYGLTF_COMPONENT_TYPE_SHORT: return Load<std::int16_t>(bytes, accessor.normalized);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
                return Load<std::uint16_t>(bytes, accessor.normalized);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Load<std::uint32_t>(bytes, accessor.normalized);
            case TINYGLTF_COMPONENT_TYPE_FLOAT: return Load<float>(bytes, false);
            default: throw Error("an accessor has the unknown component type {}", accessor.componentType);
        }
    }

    const tinygltf::Accessor& accessor;
    const unsigned char* first = nullptr;
    size_t componentSize = 0;
    size_t stride = 0;
    int width = 0;
};

}  // namespace

std::vector<Vec4> ReadVectors(const tinygltf::Model& file, int accessor, Vec4 missing) {
    const Elements elements(file, accessor);
    // Axes that the accessor lacks keep their value from `missing`: three components with (0, 0,
    // 0, 1) leave w at 1. Components beyond the fourth are ignored.
    std::vector<Vec4> vectors(elements.Count(), missing);
    for (size_t i = 0; i < vectors.size(); ++i) {
        for (int axis = 0; axis < std::min(elements.Width(), 4); ++axis) {
            vectors[i][axis] = static_cast<float>(elements.Number(i, axis));
        }
    }
    return vectors;
}

std::vector<Mat4> ReadMatrices(const tinygltf::Model& file, int accessor) {
    const Elements elements(file, accessor);
    if (elements.Width() != 16) throw Error("accessor {} holds no matrices", accessor);
    std::vector<Mat4> matrices(elements.Count());
    for (size_t i = 0; i < matrices.size(); ++i) {
        for (int cell = 0; cell < elements.Width(); ++cell) {
            // The file stores column after column, so cell 13 is row 1 of column 3.
            matrices[i][cell / 4][cell % 4] = static_cast<float>(elements.Number(i, cell));
        }
    }
    return matrices;
}

std::vector<std::uint32_t> ReadIndices(const tinygltf::Model& file, int accessor) {
    const Elements elements(file, accessor);
    std::vector<std::uint32_t> indices(elements.Count());
    // A `double` holds every 32-bit integer exactly, so reading indices through `Number` does not
    // round them.
    for (size_t i = 0; i < indices.size(); ++i) indices[i] = ToInt(elements.Number(i, 0));
    return indices;
}

}  // namespace engine::gltf
