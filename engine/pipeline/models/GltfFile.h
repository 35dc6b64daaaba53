#pragma once

#include <tiny_gltf.h>

#include "engine/pipeline/models/Model.h"

namespace engine::gltf {

/// Parses a file without touching the disk. Embedded pictures keep their encoded bytes, and others are not
/// read.
tinygltf::Model Parse(std::string_view bytes, const ModelFileReader& readBeside);

Json ToJson(const tinygltf::Value& value);

}  // namespace engine::gltf
