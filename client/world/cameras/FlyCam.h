#pragma once

#include <vector>

#include "engine/pipeline/DebugLines.h"
#include "engine/scene/Transform.h"

namespace lumora {

/// Makes its object, and then all those below it, the waypoints of every `FlyCam`.
class WaypointCam : public engine::Component, public engine::DebugDrawn {
public:
    static void Describe(engine::TypeBuilder<WaypointCam>& type);

    static inline std::vector<engine::Ref<engine::Transform>> waypoints;

    engine::Color WaypointsColor{1, 0, 0, 1};
    bool draw = true;

    void DrawDebug(engine::DebugLines& lines) const override;

protected:
    void OnCreate() override;
};

/// Flies round the waypoints for good, steering toward one after the other.
class FlyCam : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<FlyCam>& type);

    int currentWaypoint = 0;
    float rotateSpeed = 1;
    float moveSpeed = 10;
    float magnitudeMax = 10;  ///< How near counts as having been there.

protected:
    void OnUpdate() override;
};

}  // namespace lumora
