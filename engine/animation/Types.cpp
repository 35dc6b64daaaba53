/*
 * Makes the animation code known to the reflection system by one call that goes through a fixed
 * order. The pipeline's types are registered first, then the enums with the names of their values,
 * then the types, and last the asset kinds, as a folder's kinds follow its types.
 */
#include "engine/animation/Types.h"

#include "engine/animation/AnimationKinds.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/animation/SpringBone.h"
#include "engine/pipeline/Types.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void RegisterAnimationTypes() {
    RegisterPipelineTypes();
    // Names and values are paired by hand, so an enumerator added to `WrapMode` has no name here
    // until it is listed too.
    RegisterEnum<WrapMode>("Engine.WrapMode", {{"Default", WrapMode::Default},
                                               {"Once", WrapMode::Once},
                                               {"Loop", WrapMode::Loop},
                                               {"PingPong", WrapMode::PingPong},
                                               {"ClampForever", WrapMode::ClampForever}});
    RegisterEnum<AnimatorCulling>("Engine.AnimatorCulling",
                                  {{"AlwaysAnimate", AnimatorCulling::AlwaysAnimate},
                                   {"CullUpdateTransforms", AnimatorCulling::CullUpdateTransforms},
                                   {"CullCompletely", AnimatorCulling::CullCompletely}});
    // These three are registered as hidden and go without the "Engine." prefix that the types
    // below carry.
    RegisterHiddenType<AnimationEvent>("AnimationEvent");
    RegisterHiddenType<ClipState>("ClipState");
    RegisterHiddenType<AnimationDriver>("AnimationDriver");
    RegisterType<AnimationClip>("Engine.AnimationClip");
    RegisterType<AnimatorController>("Engine.AnimatorController");
    RegisterType<ClipPlayer>("Engine.ClipPlayer");
    RegisterType<Animator>("Engine.Animator");
    RegisterType<SkinnedMeshRenderer>("Engine.SkinnedMeshRenderer");
    RegisterType<SpringBone>("Engine.SpringBone");
    RegisterAnimationKinds();
}

}  // namespace engine
