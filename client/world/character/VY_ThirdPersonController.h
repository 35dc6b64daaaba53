#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/reflect/ScriptFunction.h"

namespace lumora {

/// Lets an artist try a model without a server: it runs and jumps by the keys, or walks the navigation mesh
/// to a click, rides a horse and plays skills. R puts it back where it started.
class VY_ThirdPersonController : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<VY_ThirdPersonController>& type);

    enum class CharacterState { Idle, Running, Jumping, Skilling };

    engine::Ref<engine::SceneObject> model;  ///< Its animator is used,
    engine::Ref<engine::ClipPlayer>
        _animation;  ///< unless this is set, which then plays the idle and the run.
    std::string idleAnim = "idle_001";
    std::string runAnim = "run_001";
    std::string rideHorse = "runhorse001";
    bool isHorse = false;
    engine::Ref<engine::SceneObject> horse;  ///< The model sits on its child "seat_01".

    bool useNavMesh = false;
    float verticalNormalize = 0;  ///< When not 0, this and the next take the place of the keys' axis.
    float horizontalNormalize = 0;
    int runSpeed = 5;
    bool canJump = true;
    float jumpHeight = 1;
    float gravity = 9.8f;

    bool isUpdatePlayer = true;
    bool isPlayerAnimaton = true;  ///< Scenes spell it so.
    bool isUpdateRotation = true;

    /// Turns to the best target, shows the hit marker there and plays the animator's state. `completeFunc` is
    /// called once, when the clip "h1001_" + `name` is over or the character walks off.
    void PlayAction(const std::string& name, engine::ScriptFunction completeFunc);
    void EndSkill();
    /// Stops waiting for the skill's end, without ending it.
    void ClearSkillCoroutine() { skillCor.Stop(); }

    float CalculateVSpeed(float height) const;
    bool IsGrounded() const { return HasFlag(collisionFlags, engine::CollisionFlags::Below); }
    CharacterState State() const { return _characterState; }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void Mount();
    void CollectTargets();
    void ReturnToOrigin();
    void MoveOnNavMesh();
    void WalkToClick();
    void MoveByKeys();
    void Rest();
    void Animate();

    engine::Ref<engine::SceneObject> ChooseTarget() const;
    void Aim(const engine::SceneObject& target);
    engine::Routine WaitForSkill(float seconds);

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Animator> _horseAnimator;
    engine::Ref<engine::CharacterController> _controller;
    engine::Ref<engine::NavMeshAgent> _agent;
    engine::Ref<engine::SceneObject> piaoZi;  ///< The hit marker.
    std::vector<engine::Ref<engine::SceneObject>> monsters;

    CharacterState _characterState = CharacterState::Idle;
    engine::Vec3 originPoint;
    engine::Vec3 moveDir;
    int moveSpeed = 0;
    float verticalSpeed = 0;
    engine::CollisionFlags collisionFlags = engine::CollisionFlags::None;

    engine::RoutineHandle skillCor;
    engine::ScriptFunction onSkillComplete;
};

}  // namespace lumora
