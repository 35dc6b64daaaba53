#pragma once

#include "engine/animation/Animator.h"

namespace lumora {

/// Moves its object by an animator's root motion, whether or not the animator would do so by itself.
class OverrideMotionMove : public engine::Component, public engine::RootMotionHandler {
public:
    static void Describe(engine::TypeBuilder<OverrideMotionMove>& type);

    engine::Ref<engine::Animator> animator;  ///< The object's own when none is set.

    void OnRootMotion() override;
};

}  // namespace lumora
