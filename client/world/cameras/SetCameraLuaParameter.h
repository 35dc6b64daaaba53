#pragma once

#include <string_view>

#include "engine/reflect/ScriptFunction.h"
#include "engine/scene/Component.h"

namespace lumora {

/// Tells a script function, with a name and the new value, when an animation or a tool has changed one of the
/// camera's parameters.
class SetCameraLuaParameter : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SetCameraLuaParameter>& type);

    int maxChangeRotateY = 360;
    float m_followMaxDistance = 16;
    float curFollowDistance = 0;  ///< Reported as "m_followDistance".
    float m_XRotate = 0;  ///< This and the next follow the object's Euler angles, and are not reported.
    float m_YRotate = 0;

    void SetLuaParameterFunction(engine::ScriptFunction function) { functionSet = std::move(function); }
    /// These two come from the script, so they are not reported back to it.
    void SetCurFollowDistance(float distance);
    void SetCurFollowRotate(float x, float y);
    /// Reported in the next frame.
    void SetMaxFollowDistance(float distance) { m_followMaxDistance = distance; }

    void CallFunctionSet(std::string_view name, const engine::Value& value) const {
        functionSet(name, value);
    }

protected:
    void OnUpdate() override;

private:
    template <class T>
    void ReportChange(std::string_view name, T value, T& reported) const;

    engine::ScriptFunction functionSet;
    int reportedMaxYaw = maxChangeRotateY;
    float reportedMaxDistance = m_followMaxDistance;
    float reportedDistance = curFollowDistance;
};

}  // namespace lumora
