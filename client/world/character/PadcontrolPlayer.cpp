/*
 * Turns a drag on the pad into a direction on the ground and moves the player's character with it.
 * `OnCreate` and `OnStart` look up the parts; the drag handlers then set `moveDir` and `isMove`,
 * and `OnUpdate` acts on them. Until the lookup is complete, the handlers and the update return at
 * once.
 */
#include "client/world/character/PadcontrolPlayer.h"

#include "client/world/character/CharacterRules.h"
#include "client/world/character/ThirdPersonController.h"
#include "engine/base/Error.h"
#include "engine/reflect/TypeBuilder.h"

using namespace engine;

namespace lumora {
namespace {

constexpr std::string_view IdleState = "idle_001";
constexpr std::string_view RunState = "run_001";

/// The component of the object at `path`: below `parent` if it is there, else anywhere in the scene.
template <class T>
Ref<T> Require(const SceneObject& parent, std::string_view path) {
    Ref<SceneObject> object = parent.FindChild(path);
    if (!object) object = SceneObject::Find(path);
    const Ref<T> component = object ? object->GetComponent<T>() : nullptr;
    // A missing object and an object without the component end in the same error, so a caller
    // never gets null.
    if (!component) throw Error("The pad needs \"{}\" with a {}", path, TypeOf<T>().name);
    return component;
}

}  // namespace

void PadcontrolPlayer::Describe(TypeBuilder<PadcontrolPlayer>& type) {
    type.Field("player", &PadcontrolPlayer::player, Stored)
        .Field("padMaxOffest", &PadcontrolPlayer::padMaxOffest, Stored)
        .Field("speed", &PadcontrolPlayer::speed, Stored);
}

void PadcontrolPlayer::OnBeginDrag(const PointerEvent& /*event*/) {
    if (!moveCom) return;
    EnableKeys(false);
    isMove = true;
}

void PadcontrolPlayer::OnDrag(const PointerEvent& event) {
    if (!moveCom) return;
    const Vec3 middle = padBg->Position();
    // For an orthographic camera the ray starts at the finger's place in the world, and its depth
    // is dropped.
    const Vec3 finger(Vec2(G_UICamera->ScreenPointToRay(event.position).origin), 0);
    const Vec3 direction = Normalized(finger - middle);
    padPoint->SetPosition(glm::distance(finger, middle) > padMaxOffest ? middle + direction * padMaxOffest
                                                                       : finger);
    // Up on the pad becomes the world's z. The direction has length 1, so the speed does not
    // depend on how far the finger is: 3 units to the right, with a limit of 1, puts the point 1
    // unit out and gives (1, 0, 0).
    moveDir = {direction.x, 0, direction.y};
}

void PadcontrolPlayer::OnEndDrag(const PointerEvent& /*event*/) {
    if (!moveCom) return;
    if (_animator) _animator->Play(IdleState);
    isMove = false;
    // `isMove` alone stops the movement, as `moveDir` keeps its last value.
    padPoint->SetLocalPosition(padPointPos);
}

void PadcontrolPlayer::OnCreate() {
    if (!player) player = SceneObject::Find("player_in_scence");
    isHasPlayer = player != nullptr;
}

void PadcontrolPlayer::OnStart() {
    if (!isHasPlayer) return;
    if (const Ref<SceneObject> sceneCamera = SceneObject::Find("Main Camera")) sceneCamera->SetActive(false);
    padBg = Require<Transform>(Owner(), "Pad/DirectionBackground");
    padPoint = Require<Transform>(Owner(), "Pad/DirectionPoint");
    padPointPos = padPoint->LocalPosition();
    G_UICamera = Require<Camera>(Owner(), "UI_Camera");
    // Found after the pad's parts and the camera, because the other methods test only `moveCom`
    // and then use those without a check. The animator may be missing, and is tested where it is
    // used.
    moveCom = Require<CharacterController>(*player, "200101");
    _animator = moveCom->Owner().GetComponent<Animator>();
}

void PadcontrolPlayer::OnUpdate() {
    if (!moveCom) return;
    if (RawAxes() != Vec2()) EnableKeys(true);
    if (!isMove) return;
    moveCom->SimpleMove(moveDir * speed);
    Face(moveCom->GetTransform(), moveDir);
    if (_animator) Animate();
}

void PadcontrolPlayer::EnableKeys(bool enable) {
    if (const auto keys = moveCom->Owner().GetComponent<ThirdPersonController>()) keys->SetEnabled(enable);
}

void PadcontrolPlayer::Animate() {
    const Vec3 velocity = moveCom->Velocity();
    const Ref<AnimationClip> clip = _animator->CurrentClip();
    // Running is asked for only when another clip, or none, is current, so a run in progress is
    // not requested again.
    if (glm::dot(velocity, velocity) < StandingSpeedSquared) {
        _animator->Play(IdleState);
    } else if (!clip || clip->ClipName() != RunState) {
        _animator->Play(RunState);
    }
}

}  // namespace lumora
