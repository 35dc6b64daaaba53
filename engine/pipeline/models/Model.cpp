/*
 * Turns a parsed glTF file into a Model, checking the file's indices and mirroring x on the way.
 * Read works in a fixed order. Meshes come before nodes, because a skinned node stores bind poses
 * in its mesh, and nodes come before animations, because only a node reached from the scene has a
 * name. Images, materials, meshes and nodes keep their places in the file, so an index from the
 * file holds in the model as well.
 */
#include "engine/pipeline/models/Model.h"

#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <set>

#include "engine/base/Text.h"
#include "engine/pipeline/models/GltfFile.h"
#include "engine/pipeline/models/GltfMeshes.h"

namespace engine {
namespace {

using gltf::At;
using gltf::Mirror;

/// A template is JSON, whose nesting is limited.
constexpr int MaxNodeDepth = 48;
// Mirroring x keeps turns about x and reverses those about y and z. A quarter turn about y, (0,
// 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707).
const Vec4 MirrorRotation{1, -1, -1, 1};

/// Makes names that can be told apart in paths, and in bundles, which ignore case.
class UniqueNames {
public:
    explicit UniqueNames(const char* fallback) : fallback(fallback) {}

    // The result is never empty, which ReadNodes relies on. A taken name gets the number of names
    // so far, and again if that is taken too: after "Arm", the name "arm" becomes "arm_1".
    std::string For(std::string name) {
        std::ranges::replace_if(name, [](char letter) { return letter == '/' || letter == ':'; }, '_');
        // Catches the empty name too, and names such as "..", which would mean something else in a
        // path.
        if (name.find_first_not_of('.') == std::string::npos) name = fallback;
        while (!taken.insert(ToLower(name)).second) name += "_" + std::to_string(taken.size());
        return name;
    }

private:
    // Only the pointer is kept, so the text has to outlive this object, as a literal does.
    const char* fallback;
    std::set<std::string> taken;
};

/// `numbers` over the first components of `vector`.
Vec4 Over(const std::vector<double>& numbers, Vec4 vector) {
    // Components without a number keep their default, and numbers after the fourth are ignored.
    for (int i = 0; i < std::min<int>(static_cast<int>(numbers.size()), 4); ++i) {
        vector[i] = static_cast<float>(numbers[i]);
    }
    return vector;
}

void ReadPlace(const tinygltf::Node& source, Model::Node& node) {
    Vec4 turn = Over(source.rotation, {0, 0, 0, 1});
    node.position = Over(source.translation, Vec4(0));
    node.scale = Over(source.scale, Vec4(1));
    // A full matrix replaces the three separate values. Its skew and perspective are dropped,
    // since a node has no place for them.
    if (source.matrix.size() == 16) {
        Quat rotation;
        Vec3 skew;
        Vec4 perspective;
        glm::decompose(Mat4(glm::make_mat4(source.matrix.data())), node.scale, rotation, node.position, skew,
                       perspective);
        turn = {rotation.x, rotation.y, rotation.z, rotation.w};
    }
    // Mirroring comes after both ways of reading, so that it happens once. The scale needs none,
    // because a size along an axis is the same in either direction.
    turn *= MirrorRotation;
    node.position *= Mirror;
    // Quat takes w first, while `turn` holds it last.
    node.rotation = Normalized(Quat(turn.w, turn.x, turn.y, turn.z));
}

class ModelReader {
public:
    explicit ModelReader(const tinygltf::Model& file) : file(file) {}

    Model Read() {
        ReadImages();
        ReadMaterials();
        UniqueNames meshNames("Mesh");
        for (int index = 0; index < std::ssize(file.meshes); ++index) {
            model.meshes.push_back(gltf::ReadMesh(file, index));
            model.meshes.back().name = meshNames.For(file.meshes[index].name);
        }
        // Sized once before the walk: ReadNodes keeps references to nodes while it recurses, and
        // growing the list would leave them dangling.
        model.nodes.resize(file.nodes.size());
        // A file that names no default scene has -1 here and gets its first scene. Without any
        // scene there are no roots, so the nodes stay unnamed and no animation channel is kept.
        if (!file.scenes.empty())
            model.roots = At(file.scenes, std::max(file.defaultScene, 0), "scene").nodes;
        ReadNodes(model.roots, "", 0);
        ReadAnimations();
        return std::move(model);
    }

private:
    void ReadImages() {
        UniqueNames names("Picture");
        for (const tinygltf::Image& image : file.images) {
            model.images.push_back(
                {names.For(image.name), image.uri, {image.image.begin(), image.image.end()}});
        }
    }

    void ReadMaterials() {
        UniqueNames names("Material");
        for (const tinygltf::Material& source : file.materials) {
            Model::Surface& surface = model.materials.emplace_back(names.For(source.name));
            surface.color = Color::From(Over(source.pbrMetallicRoughness.baseColorFactor, Vec4(1)));
            // The file gives three numbers, so alpha stays 1.
            surface.emission = Color::From(Over(source.emissiveFactor, {0, 0, 0, 1}));
            surface.isBlended = source.alphaMode == "BLEND";
            surface.isTwoSided = source.doubleSided;
            if (source.alphaMode == "MASK") surface.alphaCutoff = static_cast<float>(source.alphaCutoff);
            if (const int texture = source.pbrMetallicRoughness.baseColorTexture.index;
                texture != Model::None) {
                surface.image = At(file.textures, texture, "texture").source;
                // Called for its check. A texture without a source has -1 and is refused here as
                // well.
                At(file.images, surface.image, "image");
            }
        }
    }

    void ReadNodes(const std::vector<int>& siblings, const std::string& prefix, int depth) {
        // Roots have depth 0, and even a leaf descends into its empty list of children. So 48
        // levels pass, and a node on the 49th throws.
        if (depth > MaxNodeDepth) throw Error("the nodes are nested too deeply");
        // New for each list of siblings, as names need to differ only below the same parent.
        UniqueNames names("Node");
        for (const int index : siblings) {
            const tinygltf::Node& source = At(file.nodes, index, "node");
            Model::Node& node = model.nodes[index];
            // A name marks a node as visited. This also ends a cycle, because a node that is its
            // own descendant is met a second time.
            if (!node.name.empty()) throw Error("node {} has more than one parent", index);
            node.name = names.For(source.name);
            node.path = prefix + node.name;
            node.children = source.children;
            ReadPlace(source, node);
            if (source.mesh != Model::None) ReadGeometry(source, node);
            ReadNodes(node.children, node.path + "/", depth + 1);
        }
    }

    void ReadGeometry(const tinygltf::Node& source, Model::Node& node) {
        At(file.meshes, source.mesh, "mesh");
        node.mesh = source.mesh;
        if (source.skin == Model::None) return;

        const tinygltf::Skin& skin = At(file.skins, source.skin, "skin");
        // Checks every joint before the list is stored.
        for (const int joint : skin.joints) At(file.nodes, joint, "joint");
        node.joints = skin.joints;
        std::vector<Mat4>& poses = model.meshes[node.mesh].data.bindPoses;
        if (skin.inverseBindMatrices != Model::None)
            poses = gltf::ReadMatrices(file, skin.inverseBindMatrices);
        // Skinning needs exactly one pose for each joint, whatever the length of the file's list.
        poses.resize(skin.joints.size());
        const Mat4 mirror = glm::scale(Mat4(1), Mirror);
        // The mirror is its own inverse, so applying it on both sides carries the whole transform
        // into the engine's space: a shift by (2, 0, 0) becomes one by (-2, 0, 0).
        for (Mat4& pose : poses) pose = mirror * pose * mirror;
    }

    void ReadAnimations() {
        UniqueNames names("Animation");
        for (const tinygltf::Animation& source : file.animations) {
            Model::Animation& animation = model.animations.emplace_back(names.For(source.name));
            animation.extras = gltf::ToJson(source.extras);
            for (const tinygltf::AnimationChannel& channel : source.channels) {
                const bool isInScene = !At(model.nodes, channel.target_node, "node").name.empty();
                // Channels of nodes outside the scene have no object to move, and a Channel has no
                // target for morph weights.
                if (!isInScene || channel.target_path == "weights") continue;
                animation.channels.push_back(
                    ReadChannel(channel, At(source.samplers, channel.sampler, "sampler")));
            }
        }
    }

    Model::Channel ReadChannel(const tinygltf::AnimationChannel& source,
                               const tinygltf::AnimationSampler& sampler) const {
        Model::Channel channel{.node = source.target_node};
        if (sampler.interpolation == "STEP") channel.interpolation = Model::Channel::Interpolation::Step;
        if (sampler.interpolation == "CUBICSPLINE")
            channel.interpolation = Model::Channel::Interpolation::Cubic;

        // The defaults describe a linear position channel, so only other kinds are told apart
        // below.
        Vec4 mirror(Mirror, 1);
        if (source.target_path == "rotation") {
            channel.target = Model::Channel::Target::Rotation;
            mirror = MirrorRotation;
        } else if (source.target_path == "scale") {
            channel.target = Model::Channel::Target::Scale;
            mirror = Vec4(1);
        }
        for (const Vec4& time : gltf::ReadVectors(file, sampler.input)) channel.times.push_back(time.x);
        // Cubic tangents stand among the values and take the same signs, because flipping a sign
        // carries over to a slope.
        for (const Vec4& value : gltf::ReadVectors(file, sampler.output))
            channel.values.push_back(value * mirror);
        return channel;
    }

    // Only a reference, so the file must outlive the reader.
    const tinygltf::Model& file;
    Model model;
};

}  // namespace

Model ReadGltf(std::string_view bytes, const ModelFileReader& readBeside) {
    // The parsed file is a temporary that lives to the end of this statement. A reader kept in a
    // variable would refer to a dead file.
    return ModelReader(gltf::Parse(bytes, readBeside)).Read();
}

}  // namespace engine
