/*
 * Ties a particle simulation to a scene object. In each effects phase it steps the simulation by
 * the game time passed, with a newly built emitter, as long as the system is not paused and is
 * emitting or has living particles. The pause is kept here and the state of the emission in the
 * simulation, so playing and stopping have to look after both.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/pipeline/MeshRenderer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

template <void (ParticleSystem::*Action)()>
void Throughout(ParticleSystem& system, bool withChildren) {
    if (!withChildren) return (system.*Action)();
    for (const auto& each : system.Owner().GetComponentsInChildren<ParticleSystem>()) ((*each).*Action)();
}

// A mesh renderer shape without a renderer gives an empty reference. Other types hand over the
// shape's own mesh, whether or not they are mesh shapes.
Ref<Mesh> MeshOf(const ParticleShape& shape) {
    if (shape.type != ParticleShapeType::MeshRenderer) return shape.mesh;
    return shape.meshRenderer ? shape.meshRenderer->sharedMesh : Ref<Mesh>();
}

}  // namespace

// The simulation reads these settings through a reference to this object, so changes by scripts
// need no copying. Emit is bound directly and never reaches the children.
void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
    constexpr Access Both = Stored | Scripted;
    type.Field("main", &ParticleSystem::main, Both)
        .Field("emission", &ParticleSystem::emission, Both)
        .Field("shape", &ParticleSystem::shape, Both)
        .Field("velocityOverLifetime", &ParticleSystem::velocityOverLifetime, Both)
        .Field("forceOverLifetime", &ParticleSystem::forceOverLifetime, Both)
        .Field("limitVelocityOverLifetime", &ParticleSystem::limitVelocityOverLifetime, Both)
        .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime, Both)
        .Field("colorBySpeed", &ParticleSystem::colorBySpeed, Both)
        .Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime, Both)
        .Field("sizeBySpeed", &ParticleSystem::sizeBySpeed, Both)
        .Field("rotationOverLifetime", &ParticleSystem::rotationOverLifetime, Both)
        .Field("rotationBySpeed", &ParticleSystem::rotationBySpeed, Both)
        .Field("trails", &ParticleSystem::trails, Both)
        .Property("isPlaying", &ParticleSystem::IsPlaying)
        .Property("isPaused", &ParticleSystem::IsPaused)
        .Property("particleCount", &ParticleSystem::ParticleCount)
        .Method("Play", &Throughout<&ParticleSystem::Play>, {true})
        .Method("Pause", &Throughout<&ParticleSystem::Pause>, {true})
        .Method("Stop", &Throughout<&ParticleSystem::Stop>, {true})
        .Method("Clear", &Throughout<&ParticleSystem::Clear>, {true})
        .Method("Emit", &ParticleSystem::Emit);
}

void ParticleSystem::Play() {
    // The exchange comes first so that the pause ends even when nothing is left to resume. A
    // paused system with living particles goes on without a restart, even if its emission has
    // ended.
    const bool resumes = std::exchange(paused, false) && HasWork();
    if (!resumes && !simulation.IsEmitting()) simulation.Start(Random::Shared().Next());
}

void ParticleSystem::Stop() {
    paused = false;
    simulation.StopEmitting();
}

void ParticleSystem::Clear() {
    simulation.Clear();
}

void ParticleSystem::Emit(int count) {
    simulation.Emit(count, GetEmitter());
}

Emitter ParticleSystem::GetEmitter() const {
    const Transform& transform = GetTransform();
    Emitter emitter{transform.Position(), transform.Rotation()};
    // Each mode fills one of the two scales and leaves the other at 1. With a world scale of 2,
    // Hierarchy doubles everything, but Shape only the start positions.
    if (main.scalingMode == ParticleScaling::Hierarchy) emitter.scale = transform.WorldScale();
    if (main.scalingMode == ParticleScaling::Local) emitter.scale = transform.LocalScale();
    if (main.scalingMode == ParticleScaling::Shape) emitter.shapeScale = transform.WorldScale();
    if (const Ref<Mesh> mesh = MeshOf(shape)) emitter.mesh = &mesh->Data();
    return emitter;
}

Mat4 ParticleSystem::SimulationToWorld() const {
    return main.simulationSpace == ParticleSpace::World ? Mat4() : GetEmitter().ToWorld();
}

void ParticleSystem::OnEnable() {
    SetJoined(true);
    if (main.playOnEnable && !paused) Play();
}

void ParticleSystem::OnDisable() {
    SetJoined(false);
    // Stopping also lifts a pause, which would otherwise hold back playOnEnable the next time.
    Stop();
    Clear();
}

void ParticleSystem::OnPhase() {
    if (IsPlaying()) simulation.Step(Time::Delta(), GetEmitter());
}

}  // namespace engine
