#pragma once

#include "engine/animation/Animator.h"
#include "engine/physics/CharacterController.h"

namespace lumora {

/// Walks and jumps a character by the keys, relative to the main camera. Holding Q takes it back to where it
/// last stood on level ground. It sends "DidJump", "DidJumpReachApex" and "DidLand" to its object.
class ThirdPersonController : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ThirdPersonController>& type);

    enum class CharacterState { Idle, Walking, Trotting, Running, Jumping };

    /// The animator's second layer has states of the same names. Without all that are needed, none is played.
    engine::Ref<engine::AnimationClip> idleAnimation;
    engine::Ref<engine::AnimationClip> walkAnimation;
    engine::Ref<engine::AnimationClip> runAnimation;
    engine::Ref<engine::AnimationClip> jumpPoseAnimation;

    bool isControllable = true;
    float walkSpeed = 2;  ///< Shift changes the animation, not the speed.
    float inAirControlAcceleration = 3;
    float gravity = 20;
    bool canJump = true;
    float jumpHeight = 0.5f;
    float jumpRepeatTime = 0.05f;  ///< Seconds between two jumps, at least.
    float jumpTimeout = 0.15f;     ///< Seconds for which a press in the air is remembered.
    float groundedTimeout = 0.25f;
    int rollBackLength = 200;  ///< Frames between two looks for level ground.

    // Scenes store these, and nothing reads them.
    float walkMaxAnimationSpeed = 0.75f;
    float trotMaxAnimationSpeed = 1;
    float runMaxAnimationSpeed = 1;
    float jumpAnimationSpeed = 1.15f;
    float landAnimationSpeed = 1;
    float trotSpeed = 4;
    float runSpeed = 6;
    float speedSmoothing = 10;
    float rotateSpeed = 500;
    float trotAfterSeconds = 3;

    float GetSpeed() const { return moveSpeed; }
    engine::Vec3 GetDirection() const { return moveDirection; }
    /// Seconds on the ground since it last started or stopped.
    float GetLockCameraTimer() const { return lockCameraTimer; }
    bool IsMoving() const;
    bool IsMovingBackwards() const { return movingBack; }
    bool IsJumping() const { return jumping; }
    bool HasJumpReachedApex() const { return jumpingReachedApex; }
    bool IsGrounded() const { return HasFlag(collisionFlags, engine::CollisionFlags::Below); }
    bool IsGroundedWithTimeout() const;
    float CalculateJumpVerticalSpeed(float height) const;

    /// For a level tool that has just added the component: tags the object "Player".
    void Reset();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void CheckAnimations();
    void Steer();
    void ApplyGravity();
    void ApplyJumping();
    void DidJump();
    void Animate();
    void Turn(engine::Vec3 displacement);
    void NoteGround();
    void RollBack();

    engine::Ref<engine::CharacterController> controller;
    engine::Ref<engine::Animator> _animation;
    CharacterState _characterState = CharacterState::Idle;

    engine::Vec3 moveDirection;
    float moveSpeed = 0;
    float verticalSpeed = 0;
    engine::Vec3 inAirVelocity;
    engine::CollisionFlags collisionFlags = engine::CollisionFlags::None;
    bool isMoving = false;
    bool movingBack = false;
    float lockCameraTimer = 0;

    bool jumping = false;
    bool jumpingReachedApex = false;
    double lastJumpButtonTime = -10;
    double lastJumpTime = -1;
    double lastGroundedTime = 0;

    int rollBackIndex = 0;
    engine::Vec3 lastPos1;  ///< Where a look for level ground began.
    engine::Vec3 lastPos;   ///< Where one succeeded.
};

}  // namespace lumora
