/*
 * Compares three camera parameters with the copies last reported, and calls the script function
 * for one that differs. `SetCurFollowDistance` writes the value and its copy together, which is
 * how a distance that comes from the script raises no call. The rotation is read from the object's
 * transform after the reports, and has no copy to compare with.
 */
#include "client/world/cameras/SetCameraLuaParameter.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

using namespace engine;

namespace lumora {

void SetCameraLuaParameter::Describe(TypeBuilder<SetCameraLuaParameter>& type) {
    using Self = SetCameraLuaParameter;
    type.Field("maxChangeRotateY", &Self::maxChangeRotateY, Stored)
        .Field("m_followMaxDistance", &Self::m_followMaxDistance, Stored | Scripted)
        .Field("curFollowDistance", &Self::curFollowDistance, Stored | Scripted)
        .Field("m_XRotate", &Self::m_XRotate, Stored | Scripted)
        .Field("m_YRotate", &Self::m_YRotate, Stored | Scripted)
        .Method("SetLuaParameterFunction", &Self::SetLuaParameterFunction)
        .Method("SetCurFollowDistance", &Self::SetCurFollowDistance)
        .Method("SetCurFollowRotate", &Self::SetCurFollowRotate)
        .Method("SetMaxFollowDistance", &Self::SetMaxFollowDistance);
}

void SetCameraLuaParameter::SetCurFollowDistance(float distance) {
    curFollowDistance = reportedDistance = distance;
}

void SetCameraLuaParameter::SetCurFollowRotate(float x, float y) {
    m_XRotate = x;
    m_YRotate = y;
}

template <class T>
void SetCameraLuaParameter::ReportChange(std::string_view name, T value, T& reported) const {
    // The copy is replaced before the call, so one change gives one call, even if the script sets
    // the distance from inside it. Raising the maximum from 16 to 20 calls once with 20.
    if (std::exchange(reported, value) != value) CallFunctionSet(name, ToValue(value));
}

void SetCameraLuaParameter::OnUpdate() {
    ReportChange("maxChangeRotateY", maxChangeRotateY, reportedMaxYaw);
    ReportChange("m_followMaxDistance", m_followMaxDistance, reportedMaxDistance);
    ReportChange("m_followDistance", curFollowDistance, reportedDistance);
    const Vec3 angles = GetTransform().EulerAngles();
    SetCurFollowRotate(angles.x, angles.y);
}

}  // namespace lumora
