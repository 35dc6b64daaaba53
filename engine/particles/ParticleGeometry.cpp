/*
 * Turns simulated particles into textured squares and trail ribbons, and measures the box around
 * them. A square takes its two edges from the chosen facing and is spanned around the particle's
 * position, while a trail goes to the ribbon builder with the particle itself as its newest point.
 * Everything stays in the simulation's space and is appended after what the mesh already holds, so
 * indices count from the first new vertex.
 */
#include "engine/particles/ParticleGeometry.h"

#include "engine/graphics/Mesh.h"

namespace engine {
namespace {

const std::array<Vec2, 4> Corners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
constexpr std::array<std::uint32_t, 6> CornerOrder{0, 1, 2, 0, 2, 3};
constexpr int MostReserved = 1000;

/// The edges of a particle's square for a size of 1.
struct Edges {
    Vec3 right;
    Vec3 up;
};

void Reserve(MeshData& mesh, int particles, size_t verticesEach, size_t indicesEach) {
    // A negative count becomes 0. Beyond the cap the vectors grow as they are filled.
    const size_t count = Clamp(particles, 0, MostReserved);
    mesh.positions.reserve(count * verticesEach);
    mesh.uv0.reserve(count * verticesEach);
    mesh.colors.reserve(count * verticesEach);
    mesh.indices.reserve(count * indicesEach);
}

Edges Turned(const Edges& edges, float degrees) {
    if (degrees == 0) return edges;
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    // Turns clockwise as seen with these edges: at 90 degrees right becomes -up, and up becomes
    // right.
    return {edges.right * cosine - edges.up * sine, edges.up * cosine + edges.right * sine};
}

Edges EdgesOf(const Particle& particle, const ParticleLook& look, const Viewpoint& viewpoint) {
    if (look.facing == ParticleFacing::Level) return Turned({Axis::Right, Axis::Forward}, particle.rotation);
    if (look.facing == ParticleFacing::Stretched) {
        const Vec3 heading = Normalized(particle.motion);
        const Vec3 across = Normalized(glm::cross(viewpoint.SightOf(particle.position), heading));
        // A particle that stands still or flies along the line of sight has no direction across.
        // It then falls through to a square that faces the camera.
        if (across != Vec3()) return {heading * look.lengthScale, across};
    }
    return Turned({viewpoint.right, viewpoint.up}, particle.rotation);
}

}  // namespace

void ReserveForParticles(MeshData& mesh, int particles) {
    Reserve(mesh, particles, Corners.size(), CornerOrder.size());
}

void ReserveForParticleTrails(MeshData& mesh, int particles) {
    // Each point of a ribbon takes two vertices, and each gap between points one square.
    Reserve(mesh, particles, 2 * (ParticleTrail::Length + 1), CornerOrder.size() * ParticleTrail::Length);
}

void AppendParticles(MeshData& mesh, std::span<const Particle> particles, const ParticleLook& look,
                     const Viewpoint& viewpoint) {
    for (const Particle& particle : particles) {
        const auto first = static_cast<std::uint32_t>(mesh.positions.size());
        const Edges edges = EdgesOf(particle, look, viewpoint);
        const Color32 color = ToColor32(particle.color);
        for (const Vec2& corner : Corners) {
            // Corners run from 0 to 1, so a size of 2 at a scale of 1 gives offsets from -1 to 1.
            const Vec2 offset = (corner - 0.5f) * (particle.size * look.sizeScale);
            mesh.positions.push_back(particle.position + edges.right * offset.x + edges.up * offset.y);
            mesh.uv0.push_back(corner);
            mesh.colors.push_back(color);
        }
        for (const std::uint32_t corner : CornerOrder) mesh.indices.push_back(first + corner);
    }
}

void AppendParticleTrails(MeshData& mesh, const ParticleSimulation& simulation, float widthScale,
                          const Viewpoint& viewpoint) {
    RibbonStyle style{.endWidth = 0, .widthMultiplier = widthScale};
    std::array<Vec3, ParticleTrail::Length + 1> points;
    for (size_t index = 0; index < simulation.Trails().size(); ++index) {
        const Particle& particle = simulation.Particles()[index];
        points.front() = particle.position;
        std::ranges::copy(simulation.Trails()[index].points, points.begin() + 1);
        style.startWidth = particle.size;
        style.tint = particle.color;
        // A new trail repeats its start point. Dropping equal neighbours leaves no segments
        // without length, and a single point for a particle that has not moved.
        const auto distinctEnd = std::unique(points.begin(), points.end());
        AppendRibbon(mesh, {points.begin(), distinctEnd}, style, viewpoint);
    }
}

Bounds MeasureParticles(const ParticleSimulation& simulation, const ParticleLook& look) {
    // Without this the infinite corners would end up in the box.
    if (simulation.Particles().empty()) return {};
    Vec3 min(Infinity);
    Vec3 max(-Infinity);
    const auto include = [&](Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    };
    float largest = 0;
    for (const Particle& particle : simulation.Particles()) {
        include(particle.position);
        largest = std::max(largest, std::abs(particle.size));
    }
    for (const ParticleTrail& trail : simulation.Trails()) std::ranges::for_each(trail.points, include);

    const float length = look.facing == ParticleFacing::Stretched ? look.lengthScale : 1;
    // Half the diagonal covers a square at any turn: a size of 2, not stretched, reaches 2 * 1.414
    // / 2 = 1.414.
    const float reach = largest * std::abs(look.sizeScale) * std::hypot(length, 1.0f) / 2;
    return Bounds::FromCorners(min - reach, max + reach);
}

}  // namespace engine
