#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Json.h"
#include "engine/graphics/Mesh.h"

namespace engine {

/// What a glTF file holds, as plain data in the engine's conventions: x is mirrored, so that a model that
/// faces +z there faces forward here. Names are unique within their list, and every index is valid or `None`.
struct Model {
    static constexpr int None = -1;

    struct Node {
        std::string name;
        std::string path;  ///< From the model's root object, which is the parent of the file's root nodes.
        Vec3 position;
        Quat rotation;
        Vec3 scale{1, 1, 1};
        int mesh = None;
        std::vector<int> joints;  ///< The bones of a skinned mesh, as nodes, in the order of its bind poses.
        std::vector<int> children;
    };

    struct Geometry {
        std::string name;
        MeshData data;
        std::vector<int> materials;  ///< One for each submesh.
    };

    struct Surface {
        std::string name;
        Color color = Color::White();
        Color emission;
        int image = None;
        std::optional<float> alphaCutoff;
        bool isBlended = false;
        bool isTwoSided = false;
    };

    struct Image {
        std::string name;
        std::string uri;    ///< Of a file beside the model; empty when the picture is embedded.
        std::string bytes;  ///< The embedded PNG or JPEG.
    };

    /// The keys of one local value of one node.
    struct Channel {
        enum class Target { Position, Rotation, Scale };
        enum class Interpolation { Step, Linear, Cubic };

        int node = 0;
        Target target = Target::Position;
        Interpolation interpolation = Interpolation::Linear;
        std::vector<float> times;
        /// A rotation is x, y, z, w. Cubic keys have three values each: in tangent, value, out tangent.
        std::vector<Vec4> values;
    };

    struct Animation {
        std::string name;
        std::vector<Channel> channels;
        Json extras;  ///< What the file's author added; null when there is nothing.
    };

    std::vector<Node> nodes;
    std::vector<int> roots;
    std::vector<Geometry> meshes;
    std::vector<Surface> materials;
    std::vector<Image> images;
    std::vector<Animation> animations;
};

/// Gives the bytes of a file that a model names, or none.
using ModelFileReader = std::function<std::optional<std::string>(const std::string& path)>;

/// Reads a .glb or .gltf file. Throws for anything that is malformed or points outside its data.
Model ReadGltf(std::string_view bytes, const ModelFileReader& readBeside = {});

}  // namespace engine
