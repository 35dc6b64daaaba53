/*
 * Picks a random start point and direction for a new particle. The shape's type selects a picker
 * that works along the shape's own axes, and the shape's rotation then turns both origin and
 * direction into the emitter's space. The pickers draw from the caller's random source, so a
 * change in the number or order of draws changes what follows for the same seed.
 */
#include "engine/particles/ParticleShapes.h"

#include "engine/graphics/Mesh.h"

namespace engine {
namespace {

/// A share of the radius, spread evenly over the area or volume that the thickness leaves.
float PickDepth(const ParticleShape& shape, float dimensions, Random& random) {
    // The power turns a share of the radius into one of the area or volume, and the root below
    // turns it back. A disc with a thickness of 0.5 draws from 0.25 to 1, which gives depths from
    // 0.5 to 1.
    const float hollow = std::pow(1 - Clamp01(shape.thickness), dimensions);
    return std::pow(random.Range(hollow, 1.0f), 1 / dimensions);
}

Vec3 PickOnArc(float degrees, Random& random) {
    const float angle = glm::radians(degrees) * random.Value();
    return {std::cos(angle), std::sin(angle), 0};
}

Ray PickInCone(const ParticleShape& shape, Random& random) {
    const Vec3 outwards = PickOnArc(shape.arc, random);
    const float depth = PickDepth(shape, 2, random);
    // At an angle of 25, a particle from half the radius leans outwards by 12.5 degrees, and one
    // from the centre flies straight along z.
    const float tilt = glm::radians(shape.angle) * depth;
    return {outwards * depth * shape.radius, outwards * std::sin(tilt) + Axis::Forward * std::cos(tilt)};
}

Ray PickOnMesh(const MeshData& mesh, float scale, Random& random) {
    // Triangles are chosen by number and not by area. The mesh must hold at least one, which the
    // caller checks, as the remainder by 0 is undefined.
    const size_t first = 3 * (random.Next() % (mesh.indices.size() / 3));
    const Vec3 corner = mesh.positions.at(mesh.indices[first]);
    const Vec3 edgeA = mesh.positions.at(mesh.indices[first + 1]) - corner;
    const Vec3 edgeB = mesh.positions.at(mesh.indices[first + 2]) - corner;
    Vec2 along{random.Value(), random.Value()};
    // Folds the far half of the parallelogram back into the triangle: 0.8 and 0.7 become 0.2 and
    // 0.3.
    if (along.x + along.y > 1) along = 1.0f - along;
    return {(corner + edgeA * along.x + edgeB * along.y) * scale, Normalized(glm::cross(edgeA, edgeB))};
}

Ray PickUnturned(const ParticleShape& shape, const MeshData* mesh, Random& random) {
    switch (shape.type) {
        case ParticleShapeType::Sphere: {
            const Vec3 outwards = random.OnUnitSphere();
            return {outwards * PickDepth(shape, 3, random) * shape.radius, outwards};
        }
        case ParticleShapeType::Circle: {
            const Vec3 outwards = PickOnArc(shape.arc, random);
            return {outwards * PickDepth(shape, 2, random) * shape.radius, outwards};
        }
        case ParticleShapeType::Cone: return PickInCone(shape, random);
        case ParticleShapeType::Box:
            return {(Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * shape.boxSize};
        case ParticleShapeType::Mesh:
        case ParticleShapeType::MeshRenderer:
            return mesh && mesh->indices.size() >= 3 ? PickOnMesh(*mesh, shape.meshScale, random) : Ray{};
        default: return {};
    }
}

}  // namespace

Ray PickStart(const ParticleShape& shape, const MeshData* mesh, Random& random) {
    const Ray start = PickUnturned(shape, mesh, random);
    const Quat turn = FromEuler(shape.rotation);
    return {turn * start.origin, turn * start.direction};
}

}  // namespace engine
