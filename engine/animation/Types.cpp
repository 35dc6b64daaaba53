#include "engine/animation/Types.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/animation/SpringBone.h"
#include "engine/assets/AssetKinds.h"
#include "engine/pipeline/Types.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
namespace {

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

Ref<Asset> LoadController(const std::string& json, const AssetResolver& resolver) {
    const Ref<Asset> asset = LoadStoredAsset(TypeOf<AnimatorController>(), json, resolver);
    try {
        asset.As<AnimatorController>()->Validate();
    } catch (...) {
        asset->Destroy();
        throw;
    }
    return asset;
}

}  // namespace

void RegisterAnimationTypes() {
    RegisterPipelineTypes();
    RegisterEnum<WrapMode>("Engine.WrapMode", {{"Default", WrapMode::Default},
                                               {"Once", WrapMode::Once},
                                               {"Loop", WrapMode::Loop},
                                               {"PingPong", WrapMode::PingPong},
                                               {"ClampForever", WrapMode::ClampForever}});
    RegisterEnum<AnimatorCulling>("Engine.AnimatorCulling",
                                  {{"AlwaysAnimate", AnimatorCulling::AlwaysAnimate},
                                   {"CullUpdateTransforms", AnimatorCulling::CullUpdateTransforms},
                                   {"CullCompletely", AnimatorCulling::CullCompletely}});
    RegisterHiddenType<AnimationEvent>("AnimationEvent");
    RegisterHiddenType<ClipState>("ClipState");
    RegisterHiddenType<AnimatorState>("AnimatorState", DescribeAnimatorState);
    RegisterHiddenType<AnimatorLayer>("AnimatorLayer", DescribeAnimatorLayer);
    RegisterHiddenType<AnimationDriver>("AnimationDriver");
    RegisterType<AnimationClip>("Engine.AnimationClip");
    RegisterType<AnimatorController>("Engine.AnimatorController");
    RegisterType<ClipPlayer>("Engine.ClipPlayer");
    RegisterType<Animator>("Engine.Animator");
    RegisterType<SkinnedMeshRenderer>("Engine.SkinnedMeshRenderer");
    RegisterType<SpringBone>("Engine.SpringBone");

    RegisterAssetKind<AnimatorController>(".animator", LoadController);
}

}  // namespace engine
