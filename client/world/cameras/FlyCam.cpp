/*
 * Flies objects round a shared list of waypoints. WaypointCam fills the static list when it is
 * created, replacing what an earlier one put there, and each FlyCam walks it with an index of its
 * own.
 */
#include "client/world/cameras/FlyCam.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

using namespace engine;

namespace lumora {

void WaypointCam::Describe(TypeBuilder<WaypointCam>& type) {
    type.Field("WaypointsColor", &WaypointCam::WaypointsColor, Stored)
        .Field("draw", &WaypointCam::draw, Stored);
}

void WaypointCam::DrawDebug(DebugLines& lines) const {
    constexpr float CoreRadius = 1;
    constexpr float HaloRadius = 6;
    if (!draw) return;
    for (const Ref<Transform>& waypoint : waypoints) {
        if (!waypoint) continue;
        lines.Sphere(waypoint->Position(), CoreRadius, WaypointsColor);
        lines.WireSphere(waypoint->Position(), HaloRadius, WaypointsColor);
    }
}

void WaypointCam::OnCreate() {
    waypoints = Owner().GetComponentsInChildren<Transform>();
}

void FlyCam::Describe(TypeBuilder<FlyCam>& type) {
    type.Field("currentWaypoint", &FlyCam::currentWaypoint, Stored)
        .Field("rotateSpeed", &FlyCam::rotateSpeed, Stored)
        .Field("moveSpeed", &FlyCam::moveSpeed, Stored)
        .Field("magnitudeMax", &FlyCam::magnitudeMax, Stored);
}

void FlyCam::OnUpdate() {
    std::erase(WaypointCam::waypoints, nullptr);
    const int count = static_cast<int>(WaypointCam::waypoints.size());
    if (count == 0) return;
    // The index is a stored setting and the list may have shrunk, so it can be out of range.
    if (currentWaypoint < 0 || currentWaypoint >= count) currentWaypoint = 0;

    Transform& transform = GetTransform();
    const Vec3 goal = WaypointCam::waypoints[currentWaypoint]->Position();
    // Tested before the move; the step below still heads for this goal, and the next one counts
    // from the next frame.
    const bool isThere = glm::length(transform.PointToLocal(goal)) < magnitudeMax;
    const Quat towardGoal = LookRotation(goal - transform.Position());
    // With 0.02 seconds and a rotateSpeed of 1 this makes 2% of the turn that is left. The object
    // then flies along its own forward axis, so it moves in curves and can circle a goal when
    // magnitudeMax is small.
    transform.SetRotation(Slerp(transform.Rotation(), towardGoal, Time::Delta() * rotateSpeed));
    transform.MoveLocally(Axis::Forward * moveSpeed * Time::Delta());
    if (isThere) currentWaypoint = (currentWaypoint + 1) % count;
}

}  // namespace lumora
