/*
 * Ages, moves and colours particles, emits new ones and keeps their trails. A step first advances
 * the living and drops the dead, then lets the clock emit, and last updates the trails, so
 * newcomers are not advanced twice and have a trail when the step ends. Trails, when enabled, lie
 * parallel to the particles and are matched by index, so both must be moved and shortened
 * together.
 */
#include "engine/particles/ParticleSimulation.h"

#include "engine/particles/ParticleShapes.h"

namespace engine {
namespace {

const Vec3 Gravity{0, -9.81f, 0};
constexpr float ShortestDuration = 0.01f;
constexpr float DampingsPerSecond = 30;

Vec3 Evaluate(const ParticleVector& vector, float life, float place) {
    return {vector.x.Evaluate(life, place), vector.y.Evaluate(life, place), vector.z.Evaluate(life, place)};
}

Vec3 Limited(const ParticleSpeedLimit& limits, Vec3 velocity, float life, float place) {
    if (limits.separateAxes) {
        const Vec3 most = glm::abs(Vec3(limits.x.Evaluate(life, place), limits.y.Evaluate(life, place),
                                        limits.z.Evaluate(life, place)));
        // Each axis is cut on its own, which can change the direction. The single limit below
        // shortens the whole vector: a speed of 10 with a limit of 4 is multiplied by 0.4.
        return glm::clamp(velocity, -most, most);
    }
    const float most = std::abs(limits.limit.Evaluate(life, place));
    const float speed = glm::length(velocity);
    return speed > most ? velocity * (most / speed) : velocity;
}

float Within(Vec2 range, float speed) {
    return InverseLerp(range.x, range.y, speed);
}

}  // namespace

/// What is the same for all particles in one step.
struct ParticleSimulation::Frame {
    Frame(const ParticleSettings& settings, const Emitter& emitter)
        : emitter(emitter),
          inWorld(settings.main.simulationSpace == ParticleSpace::World),
          fromEmitter(inWorld ? emitter.ToWorld() : Mat4()),
          gravity(inWorld ? Gravity * emitter.scale.y : glm::inverse(emitter.rotation) * Gravity) {}

    // Held by reference, so a frame must not outlive the call that received the emitter.
    const Emitter& emitter;
    bool inWorld;
    Mat4 fromEmitter;  ///< Into the simulation's space.
    // In local space it is turned back by the emitter's rotation, so that it still points down in
    // the world. In world space it grows with the emitter's y scale.
    Vec3 gravity;
};

// Resets the clock and the emission, but leaves living particles alone.
void ParticleSimulation::Start(std::uint32_t seed) {
    particles.reserve(Capacity());
    if (settings.trails.enabled) trails.reserve(Capacity());
    random.Seed(seed);
    // With no last position the first step counts no distance, so a move made before the start
    // emits nothing.
    lastEmitterPosition.reset();
    waited = 0;
    time = 0;
    owed = 0;
    emitting = true;
}

void ParticleSimulation::Clear() {
    particles.clear();
    trails.clear();
}

void ParticleSimulation::Step(float deltaTime, const Emitter& emitter) {
    // Written as a negation so that NaN is turned away too.
    if (!(deltaTime > 0)) return;
    const Frame frame(settings, emitter);
    Advance(deltaTime, frame);
    if (emitting) RunClock(deltaTime, frame);
    FollowWithTrails(deltaTime);
    lastEmitterPosition = emitter.position;
}

void ParticleSimulation::Emit(int count, const Emitter& emitter) {
    const Frame frame(settings, emitter);
    for (int left = std::min(count, Room()); left > 0; --left) Spawn(frame, 0, {});
    // No time passes, but the newcomers get their trails now. Otherwise the next `Advance` would
    // find fewer trails than particles and drop them all.
    FollowWithTrails(0);
}

/// Closes the gaps in order, so that blended particles never swap places on screen.
void ParticleSimulation::Advance(float deltaTime, const Frame& frame) {
    // With trails off there are fewer of them than particles, and none are copied or kept.
    const bool hasTrails = trails.size() == particles.size();
    size_t kept = 0;
    for (size_t index = 0; index < particles.size(); ++index) {
        Particle& particle = particles[index];
        particle.age += deltaTime;
        // The negation also removes a particle whose lifetime is NaN. Whatever passes has a life
        // below 1 in `Move` and `Dress`.
        if (!(particle.age < particle.lifetime)) continue;
        Move(particle, deltaTime, frame);
        Dress(particle, deltaTime);
        if (kept != index) {
            particles[kept] = particle;
            if (hasTrails) trails[kept] = trails[index];
        }
        ++kept;
    }
    particles.resize(kept);
    trails.resize(hasTrails ? kept : 0);
}

void ParticleSimulation::Move(Particle& particle, float deltaTime, const Frame& frame) const {
    const float life = particle.age / particle.lifetime;
    const auto inSimulation = [&](const ParticleVector& vector) {
        return MultiplyVector(frame.fromEmitter, Evaluate(vector, life, particle.place));
    };

    Vec3 acceleration = frame.gravity * settings.main.gravityModifier.Evaluate(life, particle.place);
    if (settings.forceOverLifetime.enabled) acceleration += inSimulation(settings.forceOverLifetime);
    particle.velocity += acceleration * deltaTime;

    // `velocity` carries over to the next step, while `motion` is made anew in each. The velocity
    // over lifetime is added to the latter alone, or it would pile up.
    particle.motion = particle.velocity;
    if (settings.velocityOverLifetime.enabled) particle.motion += inSimulation(settings.velocityOverLifetime);

    if (const auto& limits = settings.limitVelocityOverLifetime; limits.enabled) {
        // Makes the loss independent of the frame rate: with a dampen of 0.5, one thirtieth of a
        // second takes half the excess and two take 1 - 0.25 = 0.75. For a step of 0 the power is
        // 1 and nothing is lost.
        const float lost = 1 - std::pow(1 - Clamp01(limits.dampen), deltaTime * DampingsPerSecond);
        const Vec3 braking =
            (Limited(limits, particle.motion, life, particle.place) - particle.motion) * lost;
        // The velocity is braked as well, or the excess would be back in the next step.
        particle.velocity += braking;
        particle.motion += braking;
    }
    particle.position += particle.motion * deltaTime;
}

void ParticleSimulation::Dress(Particle& particle, float deltaTime) const {
    const float life = particle.age / particle.lifetime;
    const float speed = glm::length(particle.motion);
    const auto overLife = [&](const ParticleNumber& number, float otherwise) {
        return number.enabled ? number.value.Evaluate(life, particle.place) : otherwise;
    };
    const auto bySpeed = [&](const ParticleNumber& number, float otherwise) {
        return number.enabled ? number.value.Evaluate(Within(number.range, speed), particle.place)
                              : otherwise;
    };

    // Size and colour start from the particle's start values each time and do not build up,
    // whereas rotation adds to what it was.
    particle.size =
        particle.startSize * overLife(settings.sizeOverLifetime, 1) * bySpeed(settings.sizeBySpeed, 1);
    particle.rotation +=
        (overLife(settings.rotationOverLifetime, 0) + bySpeed(settings.rotationBySpeed, 0)) * deltaTime;

    particle.color = particle.startColor;
    if (const auto& tint = settings.colorOverLifetime; tint.enabled) {
        particle.color = particle.color * tint.color.Evaluate(life);
    }
    if (const auto& tint = settings.colorBySpeed; tint.enabled) {
        particle.color = particle.color * tint.color.Evaluate(Within(tint.range, speed));
    }
}

void ParticleSimulation::FollowWithTrails(float deltaTime) {
    if (!settings.trails.enabled) {
        trails.clear();
        return;
    }
    const float interval = settings.trails.lifetime / ParticleTrail::Length;
    for (size_t index = 0; index < trails.size(); ++index) {
        ParticleTrail& trail = trails[index];
        trail.sinceNewest += deltaTime;
        // A step adds at most one point, however long it is. With an interval of 0.1 and 0.25
        // passed, one point is added and 0.05 is carried over.
        if (trail.sinceNewest < interval) continue;
        std::shift_right(trail.points.begin(), trail.points.end(), 1);
        trail.points.front() = particles[index].position;
        trail.sinceNewest = Repeat(trail.sinceNewest, interval);
    }
    while (trails.size() < particles.size()) {
        const Vec3 start = particles[trails.size()].position;
        // All points start at the particle, so the trail has no length until it moves.
        trails.emplace_back().points.fill(start);
    }
}

float ParticleSimulation::Duration() const {
    // The lower bound keeps the divisions by the duration away from 0.
    return Clamp(settings.main.duration, ShortestDuration, std::numeric_limits<float>::max());
}

void ParticleSimulation::RunClock(float deltaTime, const Frame& frame) {
    // The delay uses up its part of the step first: with 0.1 left of it and a step of 0.25, the
    // clock runs for 0.15.
    const float waiting = Clamp(settings.main.startDelay - waited, 0, deltaTime);
    waited += waiting;
    if (waiting == deltaTime) return;

    const float from = time;
    time += deltaTime - waiting;
    const float duration = Duration();
    // A loop streams on through its end, while a single run stops there. With a duration of 5, a
    // looping step of 0.3 from 4.9 emits bursts from 4.9 to 5, streams for 0.3, wraps to 0.2 and
    // emits bursts from 0 to 0.2.
    const float to = settings.main.loop ? time : std::min(time, duration);
    EmitBursts(from, std::min(to, duration), frame);
    EmitSteadily(to - from, frame);
    if (time < duration) return;

    emitting = settings.main.loop;
    time = emitting ? Repeat(time, duration) : duration;
    if (emitting) EmitBursts(0, time, frame);
}

void ParticleSimulation::EmitBursts(float from, float to, const Frame& frame) {
    if (!settings.emission.enabled) return;
    for (const ParticleBurst& burst : settings.emission.bursts) {
        // The end is left out, so a burst on the border of two steps belongs to the later one and
        // does not fire twice.
        if (burst.time < from || burst.time >= to) continue;
        for (int left = std::min(burst.count, Room()); left > 0; --left) Spawn(frame, 0, {});
    }
}

/// Spreads the newcomers over the step's time and way, so that a stream shows no clumps.
void ParticleSimulation::EmitSteadily(float seconds, const Frame& frame) {
    const ParticleEmission& emission = settings.emission;
    if (!emission.enabled) return;
    const Vec3 wayBack = lastEmitterPosition.value_or(frame.emitter.position) - frame.emitter.position;
    const float earned = emission.rateOverTime.Evaluate(time / Duration(), random.Value()) * seconds +
                         emission.rateOverDistance * glm::length(wayBack);
    // Fractions are carried over. At 10 a second, steps of 0.016 earn 0.16 each; the seventh
    // brings the sum to 1.12, so one particle is due and 0.12 stays owed.
    owed += Clamp(earned, 0, MostParticles);
    const int due = FloorToInt(owed);
    owed -= static_cast<float>(due);
    // The debt is already paid at this point, so particles that find no room are forgone and do
    // not pour out later.
    for (int left = std::min(due, Room()); left > 0; --left) {
        // The share of the step since this particle was due, oldest first. If 2.5 are earned from
        // nothing owed, 2 are due and 0.5 is left, which gives 1.5 / 2.5 = 0.6 and then 0.5 / 2.5
        // = 0.2. Only in world space must the start be moved back along the emitter's way.
        const float earlier = Clamp01((static_cast<float>(left - 1) + owed) / earned);
        Spawn(frame, seconds * earlier, frame.inWorld ? wayBack * earlier : Vec3());
    }
}

void ParticleSimulation::Spawn(const Frame& frame, float age, Vec3 offset) {
    const ParticleMain& main = settings.main;
    const float progress = Clamp01(time / Duration());
    const auto pick = [&](const ParticleValue& value) { return value.Evaluate(progress, random.Value()); };
    const Ray start = PickStart(settings.shape, frame.emitter.mesh, random);

    Particle particle;
    particle.position = MultiplyPoint(frame.fromEmitter, start.origin * frame.emitter.shapeScale) + offset;
    particle.velocity = MultiplyVector(frame.fromEmitter, start.direction * pick(main.startSpeed));
    particle.age = age;
    particle.lifetime = pick(main.startLifetime);
    particle.startSize = pick(main.startSize);
    particle.rotation = pick(main.startRotation);
    // Drawn once and kept, so that the particle's random share in later values does not change
    // from step to step.
    particle.place = random.Value();
    particle.startColor = main.startColor.Evaluate(random.Value());
    // A particle that would already be dead is not added, so fewer may appear than were asked for.
    if (!(age < particle.lifetime)) return;

    // Catches up on the time since its birth within the step. At an age of 0 it stays in place,
    // but this still sets its motion, size and colour.
    Move(particle, age, frame);
    Dress(particle, age);
    particles.push_back(particle);
}

}  // namespace engine
