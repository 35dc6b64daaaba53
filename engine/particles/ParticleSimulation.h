#pragma once

#include <span>

#include "engine/base/Random.h"
#include "engine/particles/ParticleSettings.h"

namespace engine {

struct MeshData;

/// In the simulation's space.
struct Particle {
    Vec3 position;
    Vec3 velocity;  ///< Its own, which forces change.
    Vec3 motion;    ///< Its own velocity and that over its lifetime together.
    float age = 0;
    float lifetime = 0;
    float startSize = 0;
    float size = 0;
    float rotation = 0;
    float place = 0;  ///< Where it stays between the lower and upper values, from 0 to 1.
    Color startColor;
    Color color;
};

/// Where a particle has been, at even intervals.
struct ParticleTrail {
    static constexpr int Length = 8;

    std::array<Vec3, Length> points;  ///< The newest first.
    float sinceNewest = 0;
};

/// How the emitter stands in the world.
struct Emitter {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};       ///< Of everything.
    Vec3 shapeScale{1};  ///< Of the start positions, besides.
    const MeshData* mesh = nullptr;

    Mat4 ToWorld() const { return Compose(position, rotation, scale); }
};

/// The particles of one system and its clock. It takes the memory for all of them when it starts, and none
/// later.
class ParticleSimulation {
public:
    static constexpr int MostParticles = 1'000'000;

    explicit ParticleSimulation(const ParticleSettings& settings) : settings(settings) {}

    /// Starts the delay and the duration over. Living particles stay.
    void Start(std::uint32_t seed);
    void StopEmitting() { emitting = false; }
    void Clear();
    void Step(float deltaTime, const Emitter& emitter);
    /// Adds particles at once, as far as there is room.
    void Emit(int count, const Emitter& emitter);

    /// Whether the duration is still running.
    bool IsEmitting() const { return emitting; }
    /// Seconds into the duration.
    float Time() const { return time; }
    int Capacity() const { return Clamp(settings.main.maxParticles, 0, MostParticles); }
    std::span<const Particle> Particles() const { return particles; }
    /// One for each particle while trails are on.
    std::span<const ParticleTrail> Trails() const { return trails; }

private:
    struct Frame;

    void Advance(float deltaTime, const Frame& frame);
    void Move(Particle& particle, float deltaTime, const Frame& frame) const;
    void Dress(Particle& particle, float deltaTime) const;
    void FollowWithTrails(float deltaTime);
    void RunClock(float deltaTime, const Frame& frame);
    void EmitBursts(float from, float to, const Frame& frame);
    void EmitSteadily(float seconds, const Frame& frame);
    void Spawn(const Frame& frame, float age, Vec3 offset);
    int Room() const { return std::max(Capacity() - static_cast<int>(particles.size()), 0); }
    float Duration() const;

    const ParticleSettings& settings;
    std::vector<Particle> particles;
    std::vector<ParticleTrail> trails;
    Random random{0};
    std::optional<Vec3> lastEmitterPosition;
    float waited = 0;  ///< Of the start delay.
    float time = 0;
    float owed = 0;  ///< The part of a particle that the rates have earned so far.
    bool emitting = false;
};

}  // namespace engine
