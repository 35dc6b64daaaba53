/*
 * Replaces the object's rotation at each update with one worked out from the main camera. It is
 * built in a fixed order: face the camera, bring the chosen side to the front, drop the pitch if
 * asked, then add the extra angle about one of the resulting axes. Without a main camera the
 * object keeps the rotation it has.
 */
#include "client/world/effects/NcBillboard.h"

#include "engine/base/Random.h"
#include "engine/pipeline/Camera.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace lumora {

using namespace engine;

namespace {

/// The turn about the object's own axes that brings a side to where its front was.
Vec3 TurnToFront(NcBillboard::AXIS_TYPE side) {
    using enum NcBillboard::AXIS_TYPE;
    // The forward side needs no turn and falls to the default. Opposite sides lie 180 degrees
    // apart, hence 90 for left and 270 for right.
    switch (side) {
        case AXIS_BACK: return {0, 180, 0};
        case AXIS_RIGHT: return {0, 270, 0};
        case AXIS_LEFT: return {0, 90, 0};
        case AXIS_UP: return {90, 0, 0};
        case AXIS_DOWN: return {270, 0, 0};
        default: return {};
    }
}

Vec3 DirectionOf(NcBillboard::AXIS axis) {
    if (axis == NcBillboard::AXIS::X) return Axis::Right;
    return axis == NcBillboard::AXIS::Y ? Axis::Up : Axis::Forward;
}

}  // namespace

void NcBillboard::Describe(TypeBuilder<NcBillboard>& type) {
    type.Base<NcEffectBehaviour>()
        .Field("m_bCameraLookAt", &NcBillboard::m_bCameraLookAt, Stored)
        .Field("m_bFixedObjectUp", &NcBillboard::m_bFixedObjectUp, Stored)
        .Field("m_bFixedStand", &NcBillboard::m_bFixedStand, Stored)
        .Field("m_FrontAxis", &NcBillboard::m_FrontAxis, Stored)
        .Field("m_RatationMode", &NcBillboard::m_RatationMode, Stored)
        .Field("m_RatationAxis", &NcBillboard::m_RatationAxis, Stored)
        .Field("m_fRotationValue", &NcBillboard::m_fRotationValue, Stored)
        .Method("UpdateBillboard", &NcBillboard::UpdateBillboard);
}

void NcBillboard::UpdateBillboard() {
    m_fRndValue = Random::Shared().Range(0.0f, 360.0f);
    if (IsEnabled()) FaceCamera();
}

void NcBillboard::FaceCamera() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Transform& eye = camera->GetTransform();
    Transform& transform = GetTransform();

    // Both choices point from the object's side back to the camera. Against the view, the
    // direction is the same wherever the object stands, so such billboards are parallel.
    const Vec3 front = m_bCameraLookAt ? eye.Position() - transform.Position() : -eye.Forward();
    const Vec3 up = m_bFixedObjectUp ? transform.Up() : eye.Up();
    Quat rotation = LookRotation(front, up) * FromEuler(TurnToFront(m_FrontAxis));
    // Zeroes the pitch but keeps yaw and roll. It comes before the extra angle, which can
    // therefore still tilt the object about X.
    if (m_bFixedStand) rotation = FromEuler(ToEuler(rotation) * Vec3(0, 1, 1));
    transform.SetRotation(rotation * AngleAxis(ExtraAngle(), DirectionOf(m_RatationAxis)));
}

float NcBillboard::ExtraAngle() const {
    if (m_RatationMode == ROTATION::RND) return m_fRndValue;
    // At 180 degrees per second, a frame of 0.02 seconds gives 3.6 degrees. With the camera's up,
    // each update starts afresh and the turn stays near 3.6; with the object's own up, a turn
    // about Z builds on the last one.
    return m_RatationMode == ROTATION::ROTATE ? m_fRotationValue * GetEngineDeltaTime() : 0;
}

}  // namespace lumora
