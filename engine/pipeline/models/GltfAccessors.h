#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Error.h"
#include "engine/base/Math.h"

namespace tinygltf {
class Model;
}

/// Checked reading of a glTF file's lists. Each function throws for what lies outside the file's data.
namespace engine::gltf {

template <class T>
const T& At(const std::vector<T>& list, int index, const char* what) {
    if (index < 0 || index >= std::ssize(list)) throw Error("there is no {} {}", what, index);
    return list[index];
}

/// Elements of up to four numbers, filled up from `missing`.
std::vector<Vec4> ReadVectors(const tinygltf::Model& file, int accessor, Vec4 missing = Vec4(0));
std::vector<Mat4> ReadMatrices(const tinygltf::Model& file, int accessor);
std::vector<std::uint32_t> ReadIndices(const tinygltf::Model& file, int accessor);

}  // namespace engine::gltf
