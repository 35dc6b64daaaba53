/*
 * Turns clip and controller files into assets, and adds skins and clips to models while they are
 * cooked. Clips have one stored form, ClipFile: CookClip writes a model's animation in it, and
 * LoadClip reads it to create the clip. CookSkinsAndClips is connected to the model cooking and
 * goes through nodes first, then animations. RegisterAnimationKinds sets all this up and has to
 * run before such assets are loaded or cooked.
 */
#include "engine/animation/AnimationKinds.h"

#include "engine/animation/AnimatorController.h"
#include "engine/assets/AssetKinds.h"
#include "engine/base/Error.h"
#include "engine/pipeline/models/ModelCooking.h"
#include "engine/reflect/Storage.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
namespace {

// The stored form of a clip. Its fields feed the AnimationClip constructor, which does the
// checking and sorting, so the lists here may be in any order.
struct ClipFile {
    std::vector<Track> tracks;
    std::vector<AnimationEvent> events;
    WrapMode wrapMode = WrapMode::Default;
};

void DescribeTrack(TypeBuilder<Track>& type) {
    type.Field("path", &Track::path, Stored)
        .Field("channel", &Track::channel, Stored)
        .Field("interpolation", &Track::interpolation, Stored)
        .Field("times", &Track::times, Stored)
        .Field("values", &Track::values, Stored);
}

void DescribeClipFile(TypeBuilder<ClipFile>& type) {
    type.Field("tracks", &ClipFile::tracks, Stored)
        .Field("events", &ClipFile::events, Stored)
        .Field("wrapMode", &ClipFile::wrapMode, Stored);
}

void DescribeAnimatorState(TypeBuilder<AnimatorState>& type) {
    type.Field("name", &AnimatorState::name, Stored)
        .Field("clip", &AnimatorState::clip, Stored)
        .Field("speed", &AnimatorState::speed, Stored)
        .Field("next", &AnimatorState::next, Stored)
        .Field("nextFade", &AnimatorState::nextFade, Stored);
}

void DescribeAnimatorLayer(TypeBuilder<AnimatorLayer>& type) {
    type.Field("weight", &AnimatorLayer::weight, Stored).Field("states", &AnimatorLayer::states, Stored);
}

Ref<Asset> LoadClip(const std::string& json, const AssetResolver&) {
    ClipFile file = ReadRecord<ClipFile>(Json::Parse(json));
    return Create<AnimationClip>(std::move(file.tracks), std::move(file.events), file.wrapMode);
}

// Loads a controller and refuses one whose states name a missing successor.
Ref<Asset> LoadController(const std::string& json, const AssetResolver& resolver) {
    const Ref<Asset> asset = LoadStoredAsset(TypeOf<AnimatorController>(), json, resolver);
    try {
        asset.As<AnimatorController>()->Validate();
    } catch (...) {
        // The asset exists by now, but the caller will never receive it, so it has to be destroyed
        // here before the error goes on.
        asset->Destroy();
        throw;
    }
    return asset;
}

// Copies one channel of a model into a track that finds its transform by the node's path. Targets
// and interpolations not named below keep the track's defaults.
Track TrackOf(const Model& model, const Model::Channel& channel) {
    using Target = Model::Channel::Target;
    using Interpolation = Model::Channel::Interpolation;
    Track track{.path = model.nodes[channel.node].path, .times = channel.times, .values = channel.values};
    if (channel.target == Target::Rotation) track.channel = TrackChannel::Rotation;
    if (channel.target == Target::Scale) track.channel = TrackChannel::Scale;
    if (channel.interpolation == Interpolation::Step) track.interpolation = TrackInterpolation::Step;
    if (channel.interpolation == Interpolation::Cubic) track.interpolation = TrackInterpolation::Cubic;
    return track;
}

// Stores one animation of a model as a clip part. The extras can supply fields that the channels
// lack, such as events and the wrap mode.
void CookClip(ModelCooking& cooking, const Model::Animation& animation) {
    ClipFile file;
    // Modelling tools put their own things into the extras too.
    if (animation.extras.IsObject()) {
        file = ReadRecord<ClipFile>(animation.extras, {.unknownFields = UnknownFields::Ignored});
    }
    // Appended, so tracks that came with the extras stay in front of the model's own.
    for (const Model::Channel& channel : animation.channels)
        file.tracks.push_back(TrackOf(cooking.model, channel));
    cooking.source.Add<AnimationClip>(cooking.PartName(animation.name), WriteRecord(file).Dump());
}

/// Turns the node's mesh renderer into a skinned one.
void CookSkin(const Model& model, const Model::Node& node, Json& components) {
    // Bone paths start at the skinned node, so they first climb to the root, one step more than
    // the node's path has slashes. From "Body/Arm" the joint "Hips/Spine" becomes
    // "../../Hips/Spine".
    std::string toRoot = "../";
    for (auto depth = std::ranges::count(node.path, '/'); depth > 0; --depth) toRoot += "../";

    Json bones = Json::Array();
    for (const int joint : node.joints) {
        // A joint without a path cannot be reached from the node, so the cooking fails here
        // instead of storing a bone that leads elsewhere.
        if (model.nodes[joint].path.empty()) throw Error("a joint of {} is not in the scene", node.name);
        bones.Add(toRoot + model.nodes[joint].path);
    }
    // Starts from the mesh renderer's record, so its other settings carry over to the skinned one.
    Json renderer = components["MeshRenderer"];
    // The first joint serves as the root bone. It must be read before the list is moved away, and
    // it exists because the caller passes only nodes with joints.
    renderer.Set("rootBone", bones.Items().front());
    renderer.Set("bones", std::move(bones));
    components.Remove("MeshRenderer");
    components.Set("SkinnedMeshRenderer", std::move(renderer));
}

void CookSkinsAndClips(ModelCooking& cooking) {
    const Model& model = cooking.model;
    // Nodes and their component records share one index.
    for (size_t node = 0; node < model.nodes.size(); ++node) {
        if (!model.nodes[node].joints.empty()) CookSkin(model, model.nodes[node], cooking.components[node]);
    }
    for (const Model::Animation& animation : model.animations) CookClip(cooking, animation);
}

}  // namespace

void RegisterAnimationKinds() {
    // ClipFile stands for everything below. Without this check a second call would connect
    // CookSkinsAndClips again, and each clip would be added twice.
    if (TypeOf<ClipFile>().isRegistered) return;
    RegisterEnum<TrackChannel>("Engine.TrackChannel", {{"Position", TrackChannel::Position},
                                                       {"Rotation", TrackChannel::Rotation},
                                                       {"Scale", TrackChannel::Scale}});
    RegisterEnum<TrackInterpolation>("Engine.TrackInterpolation", {{"Step", TrackInterpolation::Step},
                                                                   {"Linear", TrackInterpolation::Linear},
                                                                   {"Cubic", TrackInterpolation::Cubic}});
    RegisterHiddenType<Track>("Track", DescribeTrack);
    RegisterHiddenType<ClipFile>("ClipFile", DescribeClipFile);
    RegisterHiddenType<AnimatorState>("AnimatorState", DescribeAnimatorState);
    RegisterHiddenType<AnimatorLayer>("AnimatorLayer", DescribeAnimatorLayer);

    RegisterAssetKind<AnimationClip>(".clip.json", LoadClip);
    RegisterAssetKind<AnimatorController>(".animator.json", LoadController);
    ModelCooking::extending.Connect(CookSkinsAndClips);
}

}  // namespace engine
