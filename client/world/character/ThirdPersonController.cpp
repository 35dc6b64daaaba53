/*
 * Moves a character by the axes, with jumps, gravity, gait animations and a way back to level
 * ground. Each update steers, applies gravity and then a jump, and makes one `Move` out of the
 * combined velocities; animation, facing, landing and the roll back follow from its result.
 * `_characterState` links steering and jumping to the animation. A jump also travels as the
 * message "DidJump", which `Describe` binds to the method that records it.
 */
#include "client/world/character/ThirdPersonController.h"

#include "client/world/character/CharacterRules.h"
#include "engine/base/Log.h"
#include "engine/device/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

using namespace engine;

namespace lumora {
namespace {

constexpr int GaitLayer = 1;
constexpr float DeadZone = 0.1f;  ///< Of an axis, as are the next two.
constexpr float BackwardBelow = -0.2f;
constexpr float ClearInput = 0.5f;
constexpr float LeastTurningMoveSquared = 0.001f;
// Before time 0, so that a cleared button press looks expired even at the start, for a
// `jumpTimeout` of less than 10 seconds.
constexpr double LongAgo = -10;
/// Ground counts as level when the height is the same after this many frames.
constexpr int LevelFrames = 5;
constexpr float LevelTolerance = 1e-3f;

}  // namespace

void ThirdPersonController::Describe(TypeBuilder<ThirdPersonController>& type) {
    using Self = ThirdPersonController;
    type.Requires<CharacterController>()
        .Field("idleAnimation", &Self::idleAnimation, Stored)
        .Field("walkAnimation", &Self::walkAnimation, Stored)
        .Field("runAnimation", &Self::runAnimation, Stored)
        .Field("jumpPoseAnimation", &Self::jumpPoseAnimation, Stored)
        .Field("isControllable", &Self::isControllable, Stored)
        .Field("walkSpeed", &Self::walkSpeed, Stored)
        .Field("inAirControlAcceleration", &Self::inAirControlAcceleration, Stored)
        .Field("gravity", &Self::gravity, Stored)
        .Field("canJump", &Self::canJump, Stored)
        .Field("jumpHeight", &Self::jumpHeight, Stored)
        .Field("jumpRepeatTime", &Self::jumpRepeatTime, Stored)
        .Field("jumpTimeout", &Self::jumpTimeout, Stored)
        .Field("groundedTimeout", &Self::groundedTimeout, Stored)
        .Field("rollBackLength", &Self::rollBackLength, Stored)
        .Field("walkMaxAnimationSpeed", &Self::walkMaxAnimationSpeed, Stored)
        .Field("trotMaxAnimationSpeed", &Self::trotMaxAnimationSpeed, Stored)
        .Field("runMaxAnimationSpeed", &Self::runMaxAnimationSpeed, Stored)
        .Field("jumpAnimationSpeed", &Self::jumpAnimationSpeed, Stored)
        .Field("landAnimationSpeed", &Self::landAnimationSpeed, Stored)
        .Field("trotSpeed", &Self::trotSpeed, Stored)
        .Field("runSpeed", &Self::runSpeed, Stored)
        .Field("speedSmoothing", &Self::speedSmoothing, Stored)
        .Field("rotateSpeed", &Self::rotateSpeed, Stored)
        .Field("trotAfterSeconds", &Self::trotAfterSeconds, Stored)
        .Message("DidJump", &Self::DidJump);
}

bool ThirdPersonController::IsMoving() const {
    const Vec2 axes = glm::abs(RawAxes());
    // Adds both axes, so 0.3 on each counts as moving while 0.4 on one does not. `Steer` sets
    // `isMoving` by a different test, of each axis against `DeadZone`.
    return axes.x + axes.y > ClearInput;
}

bool ThirdPersonController::IsGroundedWithTimeout() const {
    // Still true for `groundedTimeout` seconds after the last contact, which bridges short losses
    // of the ground.
    return lastGroundedTime + groundedTimeout > Time::Now();
}

float ThirdPersonController::CalculateJumpVerticalSpeed(float height) const {
    return JumpSpeed(gravity, height);
}

void ThirdPersonController::Reset() {
    Owner().SetTag("Player");
}

void ThirdPersonController::OnCreate() {
    controller = Owner().GetComponent<CharacterController>();
    moveDirection = GetTransform().Forward();
    // The first place to roll back to, until `RollBack` finds level ground.
    lastPos = GetTransform().Position();
    _animation = Owner().GetComponent<Animator>();
    if (_animation) {
        _animation->SetLayerWeight(GaitLayer, 1);
    } else {
        Log::Info(
            "The character you would like to control doesn't have animations. Moving her might look weird.");
    }
    CheckAnimations();
}

void ThirdPersonController::OnUpdate() {
    if (!isControllable) Input::ResetAxes();
    if (Input::WasButtonPressed("Jump")) lastJumpButtonTime = Time::Now();
    Steer();
    // Has to come before `ApplyJumping`: on the ground it sets the vertical speed to 0, and would
    // wipe out a jump that had just begun.
    if (isControllable) ApplyGravity();
    ApplyJumping();

    const Vec3 displacement =
        (moveDirection * moveSpeed + Axis::Up * verticalSpeed + inAirVelocity) * Time::Delta();
    collisionFlags = controller->Move(displacement);
    Animate();
    Turn(displacement);
    if (IsGrounded()) NoteGround();
    RollBack();
}

void ThirdPersonController::CheckAnimations() {
    const std::pair<bool, std::string_view> faults[] = {
        {!idleAnimation, "No idle animation found. Turning off animations."},
        {!walkAnimation, "No walk animation found. Turning off animations."},
        {!runAnimation, "No run animation found. Turning off animations."},
        {!jumpPoseAnimation && canJump,
         "No jump animation found and the character has canJump enabled. Turning off animations."},
    };
    // Goes through all the entries, so that each missing clip is logged. Any of them clears
    // `_animation`, which is why `Animate` can use the idle, walk and run clips without testing
    // them.
    for (const auto& [isMissing, text] : faults) {
        if (!isMissing) continue;
        _animation = nullptr;
        Log::Info(text);
    }
}

void ThirdPersonController::Steer() {
    const Vec2 axes = RawAxes();
    const Vec3 input = Normalized(CameraRelative(axes));
    movingBack = axes.y < BackwardBelow;
    const bool wasMoving =
        std::exchange(isMoving, std::abs(axes.x) > DeadZone || std::abs(axes.y) > DeadZone);
    if (!IsGrounded()) {
        if (jumping) lockCameraTimer = 0;
        // In the air the input only adds to a separate velocity, which builds up until
        // `NoteGround` clears it. `moveDirection` and `moveSpeed` keep their values from the
        // ground, so the run-up carries through the jump.
        if (isMoving) inAirVelocity += input * Time::Delta() * inAirControlAcceleration;
        return;
    }
    // Measures how long the character has been moving, or standing, without a change between the
    // two.
    lockCameraTimer = isMoving == wasMoving ? lockCameraTimer + Time::Delta() : 0;
    const bool hasInput = input != Vec3();
    // Without input the old direction stays, so a character that stops keeps facing the way it
    // went.
    if (hasInput) moveDirection = input;
    moveSpeed = hasInput ? walkSpeed : 0;
    const bool hurries = Input::IsKeyHeld(Key::LeftShift) || Input::IsKeyHeld(Key::RightShift);
    // Set on each grounded update, which is also what ends the `Jumping` state after a landing.
    _characterState = hurries ? CharacterState::Running : CharacterState::Walking;
}

void ThirdPersonController::ApplyGravity() {
    // Looks at the speed left by the previous update, so the message comes one update after the
    // rise has ended. The flag limits it to once for each jump.
    if (jumping && !jumpingReachedApex && verticalSpeed <= 0) {
        jumpingReachedApex = true;
        Owner().SendMessage("DidJumpReachApex");
    }
    verticalSpeed = IsGrounded() ? 0 : verticalSpeed - gravity * Time::Delta();
}

void ThirdPersonController::ApplyJumping() {
    const bool hasRecovered = Time::Now() >= lastJumpTime + jumpRepeatTime;
    // A press is remembered for `jumpTimeout` seconds: with 0.15, one made 0.1 s before landing
    // still jumps.
    const bool isAsked = Time::Now() < lastJumpButtonTime + jumpTimeout;
    if (!canJump || !IsGrounded() || !hasRecovered || !isAsked) return;
    verticalSpeed = CalculateJumpVerticalSpeed(jumpHeight);
    Owner().SendMessage("DidJump");
}

void ThirdPersonController::DidJump() {
    jumping = true;
    jumpingReachedApex = false;
    lastJumpTime = Time::Now();
    // Uses up the press, so that it cannot start a second jump.
    lastJumpButtonTime = LongAgo;
    _characterState = CharacterState::Jumping;
}

void ThirdPersonController::Animate() {
    // Leaves the gait layer alone during a jump, until `Steer` sets a walking or running state
    // again.
    if (!_animation || _characterState == CharacterState::Jumping) return;
    const Vec3 velocity = controller->Velocity();
    if (glm::dot(velocity, velocity) < StandingSpeedSquared) {
        _animation->Play(idleAnimation->ClipName(), GaitLayer);
    } else if (_characterState != CharacterState::Idle) {
        const Ref<AnimationClip> gait =
            _characterState == CharacterState::Running ? runAnimation : walkAnimation;
        _animation->Play(gait->ClipName(), GaitLayer);
    }
}

void ThirdPersonController::Turn(Vec3 displacement) {
    const Vec3 across(displacement.x, 0, displacement.z);
    if (IsGrounded()) {
        Face(GetTransform(), moveDirection);
    } else if (glm::dot(across, across) > LeastTurningMoveSquared) {
        Face(GetTransform(), across);
    }
}

void ThirdPersonController::NoteGround() {
    lastGroundedTime = Time::Now();
    inAirVelocity = {};
    // The exchange clears the flag as it reads it, so "DidLand" is sent once for a jump and not on
    // every grounded update.
    if (std::exchange(jumping, false)) Owner().SendMessage("DidLand");
}

void ThirdPersonController::RollBack() {
    const Vec3 position = GetTransform().Position();
    // The index counts frames from 0 to `rollBackLength` - 1, and a length below 1 is taken as 1
    // to avoid dividing by 0. With 10, frame 0 notes a position, frame 5 compares heights with it,
    // and the count restarts after 9. The length must be at least 6 for the comparison to be
    // reached.
    rollBackIndex %= std::max(rollBackLength, 1);
    if (rollBackIndex == 0) lastPos1 = position;
    if (rollBackIndex == LevelFrames && std::abs(position.y - lastPos1.y) < LevelTolerance)
        lastPos = position;
    ++rollBackIndex;
    // Holding the key puts the character back on every frame, after its own move.
    if (Input::IsKeyHeld(Key::Q)) GetTransform().SetPosition(lastPos);
}

}  // namespace lumora
