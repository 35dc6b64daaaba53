#pragma once

#include <vector>

#include "engine/base/ColorGradient.h"
#include "engine/particles/ParticleValue.h"
#include "engine/reflect/Ref.h"

namespace engine {

class Mesh;
class MeshRenderer;

enum class ParticleSpace {
    Local,  ///< Particles move along with the emitter.
    World,
};

/// Which scale of the emitter's transform counts.
enum class ParticleScaling {
    Hierarchy,  ///< The world scale, for everything.
    Local,      ///< The object's own scale, for everything.
    Shape,      ///< The world scale, but only for where particles start.
};

/// Curves of start values run over the system's duration.
struct ParticleMain {
    float duration = 5;
    bool loop = true;
    bool playOnEnable = true;
    float startDelay = 0;
    ParticleValue startLifetime = 5;
    ParticleValue startSpeed = 5;
    ParticleValue startSize = 1;
    ParticleValue startRotation;  ///< Degrees, clockwise.
    ColorGradient startColor;     ///< Each particle takes a random point of it.
    ParticleValue gravityModifier;
    ParticleSpace simulationSpace = ParticleSpace::Local;
    ParticleScaling scalingMode = ParticleScaling::Local;
    int maxParticles = 1000;
};

struct ParticleBurst {
    float time = 0;
    int count = 0;
};

struct ParticleEmission {
    bool enabled = true;
    ParticleValue rateOverTime = 10;  ///< Particles per second.
    float rateOverDistance = 0;       ///< Particles per unit that the emitter moves.
    std::vector<ParticleBurst> bursts;
};

enum class ParticleShapeType {
    Point,   ///< Along z.
    Sphere,  ///< Outwards.
    Cone,    ///< From a disc in x and y, along z and up to `angle` outwards.
    Box,     ///< Along z.
    Circle,  ///< In x and y, outwards.
    Mesh,    ///< From a random triangle, along its normal.
    MeshRenderer,
};

struct ParticleShape {
    ParticleShapeType type = ParticleShapeType::Point;
    float radius = 1;
    float thickness = 1;  ///< The share of the radius, from the rim inwards, in which particles start.
    float angle = 25;
    float arc = 360;  ///< How much of a circle is used, in degrees from x towards y.
    Vec3 boxSize{1};
    Ref<Mesh> mesh;
    Ref<MeshRenderer> meshRenderer;  ///< Lends its mesh.
    float meshScale = 1;
    Vec3 rotation;  ///< Euler angles that turn the shape within the emitter.
};

/// A vector over a particle's life, along the emitter's axes.
struct ParticleVector {
    bool enabled = false;
    ParticleValue x, y, z;
};

struct ParticleSpeedLimit {
    bool enabled = false;
    bool separateAxes = false;
    ParticleValue limit = 1;
    ParticleValue x = 1, y = 1, z = 1;
    float dampen = 1;  ///< The share of the excess speed that is lost in a thirtieth of a second.
};

/// The `range` of this and the next is that of the speeds which map to 0 and 1; over a lifetime it is unused.
struct ParticleColor {
    bool enabled = false;
    ColorGradient color;
    Vec2 range{0, 1};
};

struct ParticleNumber {
    bool enabled = false;
    ParticleValue value = 1;
    Vec2 range{0, 1};
};

/// A ribbon behind each particle, in its colour, that narrows from its size times `width` to nothing.
struct ParticleTrails {
    bool enabled = false;
    float lifetime = 0.3f;
    float width = 1;
};

/// Everything that a particle system is set to, as scenes store it and scripts set it. Times are in seconds.
struct ParticleSettings {
    ParticleMain main;
    ParticleEmission emission;
    ParticleShape shape;
    ParticleVector velocityOverLifetime;
    ParticleVector forceOverLifetime;
    ParticleSpeedLimit limitVelocityOverLifetime;
    ParticleColor colorOverLifetime;
    ParticleColor colorBySpeed;
    ParticleNumber sizeOverLifetime;
    ParticleNumber sizeBySpeed;
    ParticleNumber rotationOverLifetime;  ///< Degrees per second, as is the next.
    ParticleNumber rotationBySpeed;
    ParticleTrails trails;
};

}  // namespace engine
