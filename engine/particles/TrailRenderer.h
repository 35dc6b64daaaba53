#pragma once

#include "engine/particles/RibbonRenderer.h"
#include "engine/particles/TrailPath.h"
#include "engine/scene/PhaseMember.h"

namespace engine {

/// A ribbon along the way that its object has taken, starting at the object. It follows the object while that
/// is active, even when the renderer is disabled, so a trail can be baked without being drawn. Baked meshes
/// are in the world.
class TrailRenderer : public RibbonRenderer, private PhaseMember {
public:
    static void Describe(TypeBuilder<TrailRenderer>& type);

    TrailRenderer() : PhaseMember(FramePhase::Effects) {}

    float time = 1;  ///< Seconds of game time that a point lasts.
    float minVertexDistance = 0.1f;
    bool emitting = true;

    void Clear() { path.Clear(); }

    std::span<const Vec3> Points() const override { return path.Points(); }
    /// The identity: the points are kept in world space.
    Mat4 MeshToWorld() const override { return {}; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnPhase() override;

    TrailPath path;
};

}  // namespace engine
