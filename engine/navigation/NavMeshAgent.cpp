/*
 * Moves an object along a route of corners, one step per update. `Plan` asks the mesh for the
 * route and stores it backwards. `OnUpdate` checks that the route still holds, takes a step with
 * `Advance`, sets the result on the ground with `Slide` and turns the object with `Face`. A route
 * is stale when the object is not where the agent left it, or when the mesh revision differs from
 * the one planned on. An empty list of corners means there is no way to follow.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/navigation/NavMeshSurface.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

/// Nearer than this, along the ground, two points count as one.
constexpr float SamePlace = 1e-3f;

float GroundDistance(Vec3 from, Vec3 to) {
    return std::hypot(to.x - from.x, to.z - from.z);
}

}  // namespace

void NavMeshAgent::Describe(TypeBuilder<NavMeshAgent>& type) {
    type.Field("speed", &NavMeshAgent::speed, Stored | Scripted)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed, Stored | Scripted)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance, Stored | Scripted)
        .Field("areaMask", &NavMeshAgent::areaMask, Stored | Scripted)
        .Field("isStopped", &NavMeshAgent::isStopped, Scripted)
        .Property("destination", &NavMeshAgent::Destination)
        .Property("hasPath", &NavMeshAgent::HasPath)
        .Property("remainingDistance", &NavMeshAgent::RemainingDistance)
        .Property("velocity", &NavMeshAgent::Velocity)
        .Property("isOnLink", &NavMeshAgent::IsOnLink)
        .Method("SetDestination", &NavMeshAgent::SetDestination)
        .Method("ResetPath", &NavMeshAgent::ResetPath)
        .Method("Move", &NavMeshAgent::Move);
}

bool NavMeshAgent::SetDestination(Vec3 point) {
    const WalkableMesh* mesh = IsActiveAndEnabled() ? NavMeshSurface::CurrentMesh() : nullptr;
    if (!mesh) return false;
    if (!isOnLink || GetTransform().Position() != expectedPosition) return Plan(*mesh, point);

    // Halfway over a link there is no mesh to start from, so the new way is planned on landing.
    if (mesh->FindRoute(corners.back().position, point, areaMask).corners.empty()) return false;
    goal = point;
    // Being one behind makes the way stale at the first update after landing, since `OnUpdate`
    // ignores the revision on a link.
    plannedRevision = NavMeshSurface::Revision() - 1;
    return true;
}

Vec3 NavMeshAgent::Destination() const {
    // The corners are stored backwards, so the first one is the end of the way.
    return HasPath() ? corners.front().position : GetTransform().Position();
}

float NavMeshAgent::RemainingDistance() const {
    if (!HasPath()) return 0;
    float distance = glm::distance(GetTransform().Position(), corners.back().position);
    for (size_t corner = 1; corner < corners.size(); ++corner) {
        distance += glm::distance(corners[corner - 1].position, corners[corner].position);
    }
    return distance;
}

void NavMeshAgent::ResetPath() {
    corners.clear();
    isOnLink = false;
    velocity = {};
}

// `expectedPosition` is left alone, so after a move the next update finds the object displaced and
// plans from there.
void NavMeshAgent::Move(Vec3 offset) {
    const WalkableMesh* mesh = IsActiveAndEnabled() ? NavMeshSurface::CurrentMesh() : nullptr;
    if (!mesh) return;
    const Vec3 position = GetTransform().Position();
    if (const std::optional<Vec3> end = mesh->Slide(position, position + offset, areaMask)) {
        GetTransform().SetPosition(*end);
    }
}

void NavMeshAgent::OnDisable() {
    ResetPath();
}

void NavMeshAgent::OnUpdate() {
    velocity = {};
    if (!HasPath() || isStopped) return;
    // The mesh is fetched before the revision is read, because `CurrentMesh` can itself rebuild
    // tiles and raise it.
    const WalkableMesh* mesh = NavMeshSurface::CurrentMesh();
    const Vec3 start = GetTransform().Position();
    const bool wayIsStale =
        start != expectedPosition || (!isOnLink && plannedRevision != NavMeshSurface::Revision());
    if (!mesh || (wayIsStale && !Plan(*mesh, goal))) ResetPath();
    if (!HasPath()) return;

    const float allowed = std::max(RemainingDistance() - stoppingDistance, 0.0f);
    const float stride = Clamp(speed * Time::Delta(), 0, Infinity);
    // With 0.05 left and a stride of 0.07, the step is 0.051: the small surplus lets rounding not
    // stop it short of the last corner. As the stride covers what is allowed, the way is then
    // dropped.
    Vec3 end = Advance(start, std::min(stride, allowed + SamePlace));
    // Sliding from a point to itself gives it the height of the ground. The mesh is not null here,
    // since a missing one has cleared the way above.
    if (!isOnLink) end = mesh->Slide(end, end, areaMask).value_or(end);
    if (stride >= allowed) ResetPath();

    GetTransform().SetPosition(end);
    // Read back from the transform, so that the exact comparison in the next update is with the
    // value it really gives.
    expectedPosition = GetTransform().Position();
    if (Time::Delta() > 0) velocity = (end - start) / Time::Delta();
    Face(end - start);
}

// On failure nothing has changed, so a caller may keep the old way. An agent already at the end
// gets true but no path.
bool NavMeshAgent::Plan(const WalkableMesh& mesh, Vec3 point) {
    const Vec3 position = GetTransform().Position();
    const NavRoute route = mesh.FindRoute(position, point, areaMask);
    if (route.corners.empty()) return false;
    // The wanted point is kept, not the end of the route, so a later plan can get nearer once the
    // mesh allows it.
    goal = point;
    corners.assign(route.corners.rbegin(), route.corners.rend());
    plannedRevision = NavMeshSurface::Revision();
    expectedPosition = position;
    isOnLink = false;
    if (corners.size() <= 2 && GroundDistance(position, Destination()) < SamePlace) ResetPath();
    return true;
}

// With 0.07 to go and a corner 0.05 ahead, it passes the corner and spends the other 0.02 on the
// next leg. `distance` must not be negative: then a gap greater than it is never zero, and the
// division holds.
Vec3 NavMeshAgent::Advance(Vec3 position, float distance) {
    while (HasPath()) {
        const NavCorner next = corners.back();
        // Between corners the ground may rise and fall, so there only the way across it counts.
        const float gap =
            isOnLink ? glm::distance(position, next.position) : GroundDistance(position, next.position);
        if (gap > distance) return Lerp(position, next.position, distance / gap);
        distance -= gap;
        position = next.position;
        corners.pop_back();
        // The flag of the corner just passed tells whether the leg now ahead is a link.
        isOnLink = next.startsLink && HasPath();
    }
    return position;
}

// A step straight up or down has no heading and leaves the rotation alone. At 720 degrees a
// second, a frame of 0.02 seconds turns it by at most 14.4 degrees.
void NavMeshAgent::Face(Vec3 direction) {
    const Vec3 heading = Normalized(Vec3(direction.x, 0, direction.z));
    if (heading == Vec3() || !(angularSpeed > 0)) return;
    Transform& transform = GetTransform();
    transform.SetRotation(
        RotateTowards(transform.Rotation(), LookRotation(heading), angularSpeed * Time::Delta()));
}

}  // namespace engine
