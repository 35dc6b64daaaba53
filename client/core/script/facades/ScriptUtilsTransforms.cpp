#include "client/core/script/facades/ScriptUtils.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

namespace {

enum AxisBit { ZBit = 1, YBit = 2, XBit = 4, AllBits = XBit | YBit | ZBit };

ScriptUtils::Xyz Spread(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

ScriptUtils::Xyzw Spread(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

}  // namespace

void ScriptUtils::DescribeTransforms(Builder& type) {
    type.StaticMethod("SetLocalPosition", &SetLocalPosition)
        .StaticMethod("SetPosition", &SetPosition)
        .StaticMethod("SetLocalScale", &SetLocalScale)
        .StaticMethod("SetLocalRotation", &SetLocalRotation)
        .StaticMethod("SetRotation", &SetRotation)
        .StaticMethod("GetPosition", &GetPosition)
        .StaticMethod("GetLocalPosition", &GetLocalPosition)
        .StaticMethod("GetEulerAngles", &GetEulerAngles)
        .StaticMethod("GetObjTransformForward", &GetObjTransformForward)
        .StaticMethod("GetLocalRotation", &GetLocalRotation)
        .StaticMethod("GetRotation", &GetRotation)
        .StaticMethod("SetLocalRotationQuatern", &SetLocalRotationQuatern)
        .StaticMethod("SetRotationQuatern", &SetRotationQuatern)
        .StaticMethod("LookAt", &LookAt)
        .StaticMethod("GetTransformVector", &GetTransformVector)
        .StaticMethod("RotationWithPoint", &RotationWithPoint)
        .StaticMethod("RotationWithPointByXYZ", &RotationWithPoint)
        .StaticMethod("NavMeshAgentMoveByRelative", &NavMeshAgentMoveByRelative)
        .StaticMethod("WorldToViewportPoint", &WorldToViewportPoint)
        .StaticMethod("ViewportToWorldPoint", &ViewportToWorldPoint)
        .StaticMethod("NewMatrix4x4", &NewMatrix4x4);
}

void ScriptUtils::SetLocalPosition(Transform& transform, float x, float y, float z, int changeFlag) {
    if (changeFlag < 1 || changeFlag > AllBits) return;
    Vec3 position = transform.LocalPosition();
    if (changeFlag & XBit) position.x = x;
    if (changeFlag & YBit) position.y = y;
    if (changeFlag & ZBit) position.z = z;
    transform.SetLocalPosition(position);
}

void ScriptUtils::SetPosition(Transform& transform, float x, float y, float z) {
    transform.SetPosition({x, y, z});
}

void ScriptUtils::SetLocalScale(Transform& transform, float x, float y, float z) {
    transform.SetLocalScale({x, y, z});
}

void ScriptUtils::SetLocalRotation(Transform& transform, float x, float y, float z) {
    transform.SetLocalEulerAngles({x, y, z});
}

void ScriptUtils::SetRotation(Transform& transform, float x, float y, float z) {
    transform.SetEulerAngles({x, y, z});
}

ScriptUtils::Xyz ScriptUtils::GetPosition(const Transform* transform) {
    return transform ? Spread(transform->Position()) : Xyz();
}

ScriptUtils::Xyz ScriptUtils::GetLocalPosition(const Transform* transform) {
    return transform ? Spread(transform->LocalPosition()) : Xyz();
}

ScriptUtils::Xyz ScriptUtils::GetEulerAngles(const Transform* transform) {
    return transform ? Spread(transform->EulerAngles()) : Xyz();
}

ScriptUtils::Xyz ScriptUtils::GetObjTransformForward(const Transform* transform) {
    return transform ? Spread(transform->Forward()) : Xyz();
}

ScriptUtils::Xyzw ScriptUtils::GetLocalRotation(const Transform* transform) {
    return transform ? Spread(transform->LocalRotation()) : Xyzw();
}

ScriptUtils::Xyzw ScriptUtils::GetRotation(const Transform* transform) {
    return transform ? Spread(transform->Rotation()) : Xyzw();
}

void ScriptUtils::SetLocalRotationQuatern(Transform* transform, float x, float y, float z, float w) {
    if (transform) transform->SetLocalRotation(Quat(w, x, y, z));
}

void ScriptUtils::SetRotationQuatern(Transform* transform, float x, float y, float z, float w) {
    if (transform) transform->SetRotation(Quat(w, x, y, z));
}

void ScriptUtils::LookAt(Transform* transform, float x, float y, float z) {
    if (transform) transform->LookAt({x, y, z});
}

ScriptUtils::Xyz ScriptUtils::GetTransformVector(const Transform* transform, float x, float y, float z) {
    return transform ? Spread(transform->VectorToWorld({x, y, z})) : Xyz();
}

void ScriptUtils::RotationWithPoint(SceneObject& object, float x, float y, float z, float axisX, float axisY,
                                    float axisZ, float degrees) {
    object.GetTransform().TurnAround({x, y, z}, {axisX, axisY, axisZ}, degrees);
}

void ScriptUtils::NavMeshAgentMoveByRelative(NavMeshAgent* agent, float x, float y, float z) {
    if (agent) agent->Move({x, y, z});
}

ScriptUtils::Xyz ScriptUtils::WorldToViewportPoint(const Camera* camera, float x, float y, float z) {
    return camera ? Spread(camera->WorldToViewportPoint({x, y, z})) : Xyz();
}

ScriptUtils::Xyz ScriptUtils::ViewportToWorldPoint(const Camera* camera, float x, float y, float z) {
    return camera ? Spread(camera->ViewportToWorldPoint({x, y, z})) : Xyz();
}

Mat4 ScriptUtils::NewMatrix4x4(const std::array<float, 16>& elements) {
    return glm::make_mat4(elements.data());
}

}  // namespace lumora
