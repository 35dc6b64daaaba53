/*
 * Drives a preview character in one of two ways, chosen anew each frame by `useNavMesh`: by keys
 * through the character controller, or by keys and clicks through the navigation agent. OnStart
 * gathers the components and targets that the later methods use. In a frame, movement runs first
 * and settles `_characterState`, and Animate then picks the clip from that state. PlayAction puts
 * the character into Skilling, where the gait clips are held back until WaitForSkill or a run by
 * the keys calls EndSkill. `moveDir` is shared by moving, facing and aiming, and keeps its last
 * value when there is no input.
 */
#include "client/world/character/VY_ThirdPersonController.h"

#include "client/world/character/CharacterRules.h"
#include "engine/base/Log.h"
#include "engine/device/Input.h"
#include "engine/physics/Physics.h"
#include "engine/pipeline/Camera.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

using namespace engine;

namespace lumora {
namespace {

constexpr float ClickReach = 1000;
// Both reaches are measured to the position of the monster's object, not to its surface, and
// include the limit itself.
constexpr float SkillReach = 5;
constexpr float BossReach = 10;
constexpr float MarkerHeight = 3;
/// A boss is so large that the marker must be brought out of it.
constexpr float BossMarkerOffset = 8;

// A boss is known only by its object's name, which may hold "p2001" at any place.
bool IsBoss(const SceneObject& monster) {
    return monster.Name().find("p2001") != std::string::npos;
}

// Layer n sets bit n, so layers 8 and 9 together give 256 + 512 = 768. A name without a layer
// yields a negative number and is left out, as shifting by it would be undefined.
int TerrainMask() {
    unsigned mask = 0;
    for (std::string_view name : {"Terrain", "Terrain_Door1", "Terrain_Door2"}) {
        if (const int layer = Layers::NumberOf(name); layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

}  // namespace

void VY_ThirdPersonController::Describe(TypeBuilder<VY_ThirdPersonController>& type) {
    using Self = VY_ThirdPersonController;
    // OnUpdate uses both of these components without checking for null, so the object must carry
    // them.
    type.Requires<CharacterController>()
        .Requires<NavMeshAgent>()
        .Field("model", &Self::model, Stored)
        .Field("_animation", &Self::_animation, Stored)
        .Field("idleAnim", &Self::idleAnim, Stored)
        .Field("runAnim", &Self::runAnim, Stored)
        .Field("rideHorse", &Self::rideHorse, Stored)
        .Field("isHorse", &Self::isHorse, Stored)
        .Field("horse", &Self::horse, Stored)
        .Field("useNavMesh", &Self::useNavMesh, Stored)
        .Field("verticalNormalize", &Self::verticalNormalize, Stored)
        .Field("horizontalNormalize", &Self::horizontalNormalize, Stored)
        .Field("runSpeed", &Self::runSpeed, Stored)
        .Field("canJump", &Self::canJump, Stored)
        .Field("jumpHeight", &Self::jumpHeight, Stored)
        .Field("gravity", &Self::gravity, Stored)
        .Field("isUpdatePlayer", &Self::isUpdatePlayer, Stored)
        .Field("isPlayerAnimaton", &Self::isPlayerAnimaton, Stored)
        .Field("isUpdateRotation", &Self::isUpdateRotation, Stored)
        .Method("PlayAction", &Self::PlayAction)
        .Method("EndSkill", &Self::EndSkill);
}

float VY_ThirdPersonController::CalculateVSpeed(float height) const {
    return JumpSpeed(gravity, height);
}

void VY_ThirdPersonController::OnStart() {
    if (model) _animator = model->GetComponent<Animator>();
    if (horse && isHorse) Mount();
    _controller = Owner().GetComponent<CharacterController>();
    _agent = Owner().GetComponent<NavMeshAgent>();
    // MoveByKeys turns the character to `moveDir` even when no key is held, so it needs a real
    // direction before the first input.
    moveDir = GetTransform().Forward();
    originPoint = GetTransform().Position();
    if (!_animation) Log::Info("Animation is null!");
    // The list is taken once, here. Monsters that are put under "all/role" later are not targets
    // until CollectTargets runs again.
    CollectTargets();
}

void VY_ThirdPersonController::OnUpdate() {
    if (!isUpdatePlayer) return;
    if (Input::WasKeyPressed(Key::R)) ReturnToOrigin();
    // Just one of the two components may move the object. Setting both each frame lets
    // `useNavMesh` be switched while the scene runs.
    _controller->SetEnabled(!useNavMesh);
    _agent->SetEnabled(useNavMesh);
    if (useNavMesh) {
        MoveOnNavMesh();
    } else {
        MoveByKeys();
    }
    if (isPlayerAnimaton) Animate();
}

// Without a seat the model stays where it is, but the horse's animator is still taken, and Animate
// then plays the riding clip on the model.
void VY_ThirdPersonController::Mount() {
    const Ref<SceneObject> seat = horse->FindChild("seat_01");
    if (seat && model) {
        model->SetParent(seat, false);
        model->GetTransform().SetLocalEulerAngles({90, 0, 0});
    }
    _horseAnimator = horse->GetComponent<Animator>();
}

void VY_ThirdPersonController::CollectTargets() {
    if (const Ref<SceneObject> roles = SceneObject::Find("all/role")) {
        monsters.assign(roles->Children().begin(), roles->Children().end());
    }
    piaoZi = Owner().FindChild("FX_ui_piaozi");
}

// The destination moves along with the object; otherwise an agent on its way to an earlier click
// would set off for it again.
void VY_ThirdPersonController::ReturnToOrigin() {
    GetTransform().SetPosition(originPoint);
    _agent->SetDestination(originPoint);
}

void VY_ThirdPersonController::MoveOnNavMesh() {
    // Normalizing keeps diagonals from being faster: axes of (1, 1) have a length of about 1.41
    // and would otherwise add 41 percent to the speed.
    const Vec3 input = Normalized(CameraRelative(RawAxes()));
    const bool hasInput = input != Vec3();
    if (hasInput) {
        moveDir = input;
        moveSpeed = runSpeed;
        _agent->Move(input * static_cast<float>(runSpeed) * Time::Delta());
        // Keys overrule a click. If the path were kept, the agent would take it up again as soon
        // as the keys are released.
        _agent->ResetPath();
        Face(GetTransform(), moveDir);
    } else if (Input::WasMousePressed(MouseButton::Left)) {
        WalkToClick();
    }
    // A character walking to a click has no key input, so a path that is still there also counts
    // as running.
    if (hasInput || _agent->HasPath()) {
        _characterState = CharacterState::Running;
    } else {
        Rest();
    }
}

// The ray goes from the pointer into the scene and asks for terrain layers only, so a click on a
// monster aims at the ground behind it. A miss leaves the present destination as it is.
void VY_ThirdPersonController::WalkToClick() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Ray ray = camera->ScreenPointToRay(Input::PointerPosition());
    if (const auto hit = Physics::Raycast(ray.origin, ray.direction, ClickReach, TerrainMask())) {
        _agent->SetDestination(hit->point);
    }
}

void VY_ThirdPersonController::MoveByKeys() {
    Vec2 axes = RawAxes();
    // A value other than 0 replaces its axis, so 1 here steers to the right with no key held,
    // while the other axis still follows the keys.
    if (horizontalNormalize != 0) axes.x = horizontalNormalize;
    if (verticalNormalize != 0) axes.y = verticalNormalize;
    const Vec3 input = Normalized(CameraRelative(axes));
    const bool hasInput = input != Vec3();
    moveSpeed = hasInput ? runSpeed : 0;
    if (hasInput) moveDir = input;
    // IsGrounded reads the flags of the previous frame's Move, since this frame's move comes at
    // the end.
    if (IsGrounded() && hasInput) {
        _characterState = CharacterState::Running;
        EndSkill();
    } else if (IsGrounded() && _characterState != CharacterState::Jumping) {
        Rest();
    }

    // This must come before the jump: on the ground it sets the speed to 0 and would wipe out a
    // take-off speed set earlier. In the air, a gravity of 9.8 and a frame of 0.1 seconds take
    // 0.98 off the speed.
    verticalSpeed = IsGrounded() ? 0 : verticalSpeed - gravity * Time::Delta();
    if (canJump && Input::WasButtonPressed("Jump")) {
        _characterState = CharacterState::Jumping;
        verticalSpeed = CalculateVSpeed(jumpHeight);
    }
    // Speeds are per second, so the move is scaled by the frame time: a run speed of 5 covers 0.1
    // units in 0.02 seconds. `moveDir` may be left over from earlier input, and a `moveSpeed` of 0
    // then cancels it.
    const Vec3 velocity = moveDir * static_cast<float>(moveSpeed) + Axis::Up * verticalSpeed;
    collisionFlags = _controller->Move(velocity * Time::Delta());
    if (isUpdateRotation) Face(GetTransform(), moveDir);
}

void VY_ThirdPersonController::Rest() {
    // Skills are played standing, so standing does not cut them off.
    if (_characterState != CharacterState::Skilling) _characterState = CharacterState::Idle;
}

// Jumping and Skilling return early; otherwise the gait would be faded in over the state that
// PlayAction has started. `_animation` takes precedence over the animators.
void VY_ThirdPersonController::Animate() {
    if (_characterState != CharacterState::Idle && _characterState != CharacterState::Running) return;
    const std::string& gait = _characterState == CharacterState::Idle ? idleAnim : runAnim;
    if (_animation) {
        _animation->CrossFade(gait);
    } else if (_animator && _animator->Controller()) {
        // On a horse the rider holds one riding clip for both gaits, and the horse plays the idle
        // or the run instead.
        _animator->CrossFade(_horseAnimator ? rideHorse : gait, 0);
        if (_horseAnimator) _horseAnimator->CrossFade(gait, 0);
    }
}

void VY_ThirdPersonController::PlayAction(const std::string& name, ScriptFunction completeFunc) {
    // The wait for an earlier skill has to stop first, or its end would cut the new skill short.
    ClearSkillCoroutine();
    if (const Ref<SceneObject> target = ChooseTarget()) Aim(*target);
    _characterState = CharacterState::Skilling;
    Ref<AnimationClip> clip;
    if (_animator && _animator->Controller()) {
        _animator->Play(name, 0, 0.0f);
        // For a `name` of "skill1" the clip looked up is "h1001_skill1". Without an animator or
        // such a clip the wait is 0 seconds, so the character does not get stuck in Skilling.
        clip = _animator->Controller()->FindClip("h1001_" + name);
    }
    onSkillComplete = std::move(completeFunc);
    skillCor = StartRoutine(WaitForSkill(clip ? clip->Length() : 0));
}

void VY_ThirdPersonController::EndSkill() {
    // The function comes last, because it may well start the next skill.
    const ScriptFunction complete = std::exchange(onSkillComplete, nullptr);
    if (piaoZi) piaoZi->SetActive(false);
    ClearSkillCoroutine();
    // MoveByKeys sets Running just before it calls this, and the check keeps that state from being
    // turned back to Idle.
    if (_characterState == CharacterState::Skilling) _characterState = CharacterState::Idle;
    complete();
}

// The first boss in the list within 10 units wins at once, even over a nearer monster: a boss at 9
// is chosen before another at 2. Otherwise it is the nearest within 5 units, or null when none is
// in reach.
Ref<SceneObject> VY_ThirdPersonController::ChooseTarget() const {
    Ref<SceneObject> nearest;
    float nearestDistance = Infinity;
    for (const Ref<SceneObject>& monster : monsters) {
        if (!monster) continue;
        const float distance = glm::distance(monster->GetTransform().Position(), GetTransform().Position());
        if (distance <= BossReach && IsBoss(*monster)) return monster;
        if (distance <= SkillReach && distance < nearestDistance) {
            nearest = monster;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void VY_ThirdPersonController::Aim(const SceneObject& target) {
    const Vec3 position = target.GetTransform().Position();
    moveDir = Normalized(position - GetTransform().Position());
    Face(GetTransform(), moveDir);
    if (!piaoZi) return;

    // The marker's height is a fixed world height, whatever the height of the target.
    Vec3 marker(position.x, MarkerHeight, position.z);
    if (const Ref<Camera> camera = Camera::Main(); camera && IsBoss(target)) {
        // With a boss at (0, 0, 0) and the camera at (0, 6, -8), the direction is (0, 0.6, -0.8),
        // and the marker moves from (0, 3, 0) to (0, 7.8, -6.4).
        marker += Normalized(camera->GetTransform().Position() - position) * BossMarkerOffset;
    }
    piaoZi->GetTransform().SetPosition(marker);
    // Activating an object that is already active changes nothing, so it is switched off first to
    // make the effect start over.
    piaoZi->SetActive(false);
    piaoZi->SetActive(true);
}

Routine VY_ThirdPersonController::WaitForSkill(float seconds) {
    co_await Seconds(seconds);
    // The state is set before EndSkill, not after it, because the completion function may already
    // have put the character into the next skill.
    _characterState = CharacterState::Idle;
    EndSkill();
}

}  // namespace lumora
