#pragma once

#include <vector>

#include "engine/navigation/NavGeometry.h"
#include "engine/scene/Component.h"

namespace engine {

class WalkableMesh;

/// Walks its object over the navigation mesh to a destination, at an even speed, and finds a new way when
/// the mesh changes or the object is moved. Agents do not avoid each other.
class NavMeshAgent : public Component {
public:
    static void Describe(TypeBuilder<NavMeshAgent>& type);

    float speed = 3.5f;
    float angularSpeed = 720;  ///< Degrees a second by which it turns to where it goes; 0 leaves it unturned.
    float stoppingDistance = 0;
    int areaMask = AllNavAreas;
    bool isStopped = false;  ///< Waits, and keeps its way.

    /// Heads for the point, or as near to it as the mesh leads. False, and the agent goes on as before, when
    /// it is disabled or when it or the point is far from the mesh.
    bool SetDestination(Vec3 point);
    /// Where its way ends; its own position when it has none.
    Vec3 Destination() const;
    bool HasPath() const { return !corners.empty(); }
    float RemainingDistance() const;
    void ResetPath();

    /// Moves by a short offset, sliding along the edges of the mesh. Does nothing far from the mesh.
    void Move(Vec3 offset);

    Vec3 Velocity() const { return velocity; }
    bool IsOnLink() const { return isOnLink; }

protected:
    void OnDisable() override;
    void OnUpdate() override;

private:
    bool Plan(const WalkableMesh& mesh, Vec3 point);
    /// Gives where `distance` along the way leads, and drops the corners before it.
    Vec3 Advance(Vec3 position, float distance);
    void Face(Vec3 direction);

    Vec3 goal;
    std::vector<NavCorner> corners;  ///< Those still ahead, the next one last.
    int plannedRevision = 0;
    Vec3 expectedPosition;
    Vec3 velocity;
    bool isOnLink = false;
};

}  // namespace engine
