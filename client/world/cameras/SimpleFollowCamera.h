#pragma once

#include "engine/pipeline/Camera.h"
#include "engine/scene/Transform.h"

namespace lumora {

/// Keeps a camera circling the object that it sits on. Drags turn it and the wheel moves it in and out. A
/// drag must be in the right half of a landscape screen, or the top of a portrait one: the rest is the drag
/// pad's.
class SimpleFollowCamera : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SimpleFollowCamera>& type);

    engine::Ref<engine::Camera> cam;          ///< When not set, the main camera.
    engine::Ref<engine::Transform> moveRoot;  ///< What is placed; when not set, the camera itself.

    float distance = 9;
    float distanceMin = 5;
    float distanceMax = 33;
    float distenceSpeed = 10;  ///< For each unit of the wheel's axis. Scenes spell it so.
    float height = 2;

    float xRot = 22.5f;
    float yRot = 242;
    bool keepXRot = false;
    engine::Vec2 rotSpeed{0.5f, 1};  ///< Degrees of pitch and of yaw for each pixel.

    void SetCameraRoot(engine::Ref<engine::Transform> root) { moveRoot = root; }

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    void ReadInput();
    void Drag();

    engine::Vec2 lastPosition;
};

}  // namespace lumora
