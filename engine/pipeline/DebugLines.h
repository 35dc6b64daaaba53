#pragma once

#include <span>

#include "engine/pipeline/Renderer.h"

namespace engine {

/// Collects shapes in the world as triangles. Lines look equally thin at every distance from the eye.
class DebugLines {
public:
    DebugLines(MeshData& triangles, Vec3 eye) : triangles(triangles), eye(eye) {}

    void Line(Vec3 from, Vec3 to, const Color& color);
    /// Joins the points, and the last to the first.
    void Loop(std::span<const Vec3> points, const Color& color);
    void WireSphere(Vec3 center, float radius, const Color& color);
    void Sphere(Vec3 center, float radius, const Color& color);

private:
    void Add(std::span<const Vec3> corners, std::span<const std::uint32_t> indices, const Color& color);

    MeshData& triangles;
    Vec3 eye;
};

/// A component that can show its workings to a developer.
class DebugDrawn {
public:
    virtual void DrawDebug(DebugLines& lines) const = 0;

protected:
    ~DebugDrawn() = default;
};

/// Put one on any object to see what all active `DebugDrawn` components have to show. It searches the scene
/// for every camera, so it is no part of a finished game.
class DebugLineRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<DebugLineRenderer>& type);

    Bounds WorldBounds() const override;
    void AddDrawings(const Camera& camera, std::vector<Drawing>& drawings) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Ref<Mesh> mesh;
    Ref<Material> material;
};

}  // namespace engine
