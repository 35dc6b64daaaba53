#pragma once

#include "engine/animation/Animator.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/events/PointerEvent.h"

namespace lumora {

/// An on-screen pad that moves the character "200101" of the player along the world's axes. A drag switches
/// the character's `ThirdPersonController` off, and a key switches it on again.
///
/// The pad's parts are "Pad/DirectionBackground" and "Pad/DirectionPoint", seen by the orthographic camera
/// "UI_Camera", in whose world units the pad is measured.
class PadcontrolPlayer : public engine::Component, public engine::DragHandler {
public:
    static void Describe(engine::TypeBuilder<PadcontrolPlayer>& type);

    engine::Ref<engine::SceneObject>
        player;              ///< When not set, "player_in_scence". Without one it does nothing.
    float padMaxOffest = 1;  ///< How far the point leaves the middle. Scenes spell it so.
    float speed = 8;

    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void EnableKeys(bool enable);
    void Animate();

    bool isHasPlayer = true;
    engine::Ref<engine::Transform> padBg;
    engine::Ref<engine::Transform> padPoint;
    engine::Vec3 padPointPos;  ///< Local, so that it holds when the screen is laid out again.
    engine::Ref<engine::Camera> G_UICamera;
    engine::Ref<engine::CharacterController> moveCom;  ///< None until the start has found everything.
    engine::Ref<engine::Animator> _animator;

    engine::Vec3 moveDir;
    bool isMove = false;
};

}  // namespace lumora
