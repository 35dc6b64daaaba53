#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/reflect/Ref.h"
#include "engine/scene/Routine.h"

namespace engine {

class SceneObject;
class Transform;

/// A piece of behaviour or data on a scene object. A component's work begins in `OnCreate`, not in its
/// constructor: by then it has its owner and its stored fields. An error in a callback is logged, and the
/// frame goes on.
class Component : public Object {
public:
    using Family = Component;

    static void Describe(TypeBuilder<Component>& type);

    SceneObject& Owner() const { return *owner; }
    Transform& GetTransform() const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool enable);
    /// Between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return running; }

    /// Runs the routine up to its first wait. It stops when the object is deactivated or the component is
    /// destroyed, but not when the component is disabled. On an inactive object this logs an error.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutines();

    /// Calls after that much game time, and on a later frame, even if the object has been deactivated.
    RoutineHandle CallAfter(float seconds, std::function<void()> call);
    /// As `CallAfter`, and again every `period`, but at most once a frame.
    RoutineHandle CallEvery(float firstAfter, float period, std::function<void()> call);
    void CancelCalls();

    /// Takes this component, not its object, out of the scene.
    void Destroy() override;

protected:
    /// Once, when the object is first active, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, after the first `OnEnable` and before the first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only after an `OnCreate`.
    virtual void OnDestroy() {}
    /// The object, or one above it, has been moved to another parent.
    virtual void OnParentChanged() {}
    /// The object has gained, lost or reordered children.
    virtual void OnChildrenChanged() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class SceneObject;
    friend class FrameLoop;
    friend class CallbackQueues;

    enum Beat { FixedUpdate, Update, LateUpdate, BeatCount };
    static constexpr int NotQueued = -1;
    static constexpr int Lacking = -2;

    // Override these freely. They are private because the defaults take the component off their queue for
    // good, and so must not be called from an override.
    virtual void OnFixedUpdate();
    virtual void OnUpdate();
    virtual void OnLateUpdate();

    /// Makes the callbacks that bring the component in line with its own and its object's state.
    void Settle();
    /// The callbacks of destruction, after which the component is still found.
    void Finish();
    RoutineHandle Run(Routine routine, bool isDelayedCall);
    void Stop(bool delayedCalls);

    SceneObject* owner = nullptr;
    std::vector<std::shared_ptr<RunningRoutine>> routines;
    std::array<int, BeatCount> queuePlaces{NotQueued, NotQueued, NotQueued};
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool ending = false;
};

}  // namespace engine
