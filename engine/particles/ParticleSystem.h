#pragma once

#include "engine/particles/ParticleSimulation.h"
#include "engine/scene/Component.h"
#include "engine/scene/PhaseMember.h"

namespace engine {

/// Emits and moves particles in game time, after the late updates; a `ParticleRenderer` beside it draws them.
/// Disabling it removes them all. Each start takes its seed from `Random::Shared`.
///
/// These functions concern this system alone. Their namesakes for scripts also reach the systems below it,
/// unless they are given `false`.
class ParticleSystem : public Component, public ParticleSettings, private PhaseMember {
public:
    static void Describe(TypeBuilder<ParticleSystem>& type);

    ParticleSystem() : PhaseMember(FramePhase::Effects), simulation(*this) {}

    /// Goes on after a pause, or else starts unless it is emitting already.
    void Play();
    /// Freezes the particles. Before the system is enabled, this also holds back `playOnEnable`.
    void Pause() { paused = true; }
    /// Ends the emission and lets the particles live out.
    void Stop();
    void Clear();
    void Emit(int count);

    bool IsPlaying() const { return !paused && HasWork(); }
    bool IsPaused() const { return paused; }
    int ParticleCount() const { return static_cast<int>(simulation.Particles().size()); }
    const ParticleSimulation& Simulation() const { return simulation; }
    Emitter GetEmitter() const;
    /// From the simulation's space.
    Mat4 SimulationToWorld() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPhase() override;
    bool HasWork() const { return simulation.IsEmitting() || ParticleCount() > 0; }

    ParticleSimulation simulation;
    bool paused = false;
};

}  // namespace engine
