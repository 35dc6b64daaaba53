#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/SkinnedMeshRenderer.h"

namespace engine {

/// A clip of one second that moves the transform at `path` evenly between two local positions.
Ref<AnimationClip> MovingClip(std::string name, std::string path, Vec3 from, Vec3 to,
                              WrapMode wrapMode = WrapMode::Default, std::vector<AnimationEvent> events = {});

/// A controller with a layer for each list, and in it a state for each clip, named as the clip is.
Ref<AnimatorController> ControllerOf(const std::vector<std::vector<Ref<AnimationClip>>>& layers);

/// Adds the children "Bone" and "Skin": a square, one unit across and facing -z, that follows the bone.
Ref<SkinnedMeshRenderer> AddSkinnedSquare(SceneObject& parent, Ref<Material> material = {});

}  // namespace engine
