#pragma once

#include "client/world/effects/NcTimerTool.h"
#include "engine/pipeline/Renderer.h"

namespace lumora {

/// The base of the effect components that reset themselves when they are disabled, so that a pooled effect
/// starts from its first frame when it is shown again.
class NcEffectBehaviour : public engine::Component {
public:
    /// The answers of `GetAnimationState`.
    static constexpr int NoAnimation = -1;
    static constexpr int Ended = 0;
    static constexpr int Running = 1;

    static void Describe(engine::TypeBuilder<NcEffectBehaviour>& type);

    static double GetEngineTime() { return NcTimerTool::GetEngineTime(); }
    static float GetEngineDeltaTime() { return NcTimerTool::GetEngineDeltaTime(); }
    /// False once the application is quitting.
    static bool IsSafe() { return !m_bShuttingDown; }
    /// The shared object "_InstanceObject", made when it is missing. None once the application is quitting.
    static engine::Ref<engine::SceneObject> GetRootInstanceEffect();

    static bool IsActive(const engine::SceneObject& object);
    static void SetActive(engine::SceneObject& object, bool active);
    static void SetActiveRecursively(engine::SceneObject& object, bool active);
    static void HideNcDelayActive(engine::SceneObject& object) { SetActiveRecursively(object, false); }
    /// From the last child to the first: at once, or else at the end of the frame.
    static void RemoveAllChildObject(engine::SceneObject& object, bool immediate);

    bool m_bReplayState = false;

    virtual int GetAnimationState() const { return NoAnimation; }
    /// Makes the effect that many times as fast.
    virtual void OnUpdateEffectSpeed(float /*factor*/) {}
    /// Takes in fields that a tool has changed.
    virtual void OnUpdateToolData() {}
    virtual void OnSetReplayState() { m_bReplayState = true; }
    virtual void OnResetReplayStage(bool /*clearOldParticles*/) {}

protected:
    void OnDisable() override { OnResetReplayStage(false); }
    void OnApplicationQuit() override { m_bShuttingDown = true; }

private:
    static inline bool m_bShuttingDown = false;
    static inline engine::Ref<engine::SceneObject> m_RootInstance;
};

/// One of those that runs on a timer.
class NcEffectAniBehaviour : public NcEffectBehaviour {
public:
    static void Describe(engine::TypeBuilder<NcEffectAniBehaviour>& type);

    NcTimerTool m_Timer;
    engine::Ref<engine::Renderer> m_render;

    void InitAnimationTimer();
    bool IsStartAnimation() const { return m_isStartAnimation; }
    bool IsEndAnimation() const { return m_isEndAnimation; }
    void OnEndAnimation() { m_isEndAnimation = true; }

    void OnResetReplayStage(bool) override { ResetAnimation(); }
    virtual void ResetAnimation();
    virtual void PauseAnimation() { m_Timer.Pause(); }
    virtual void ResumeAnimation() { m_Timer.Resume(); }
    virtual void MoveAnimation() { m_Timer.Reset(0); }
    /// Shows the state of that many seconds after the start.
    virtual void UpdateAnimation(float /*elapsed*/) {}

protected:
    bool m_isStartAnimation = false;
    bool m_isEndAnimation = false;
};

}  // namespace lumora
