#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"

namespace engine {

/// What a tween changes: up to four numbers of a component. A single number travels in x.
struct TweenChannel {
    Ref<Component> subject;  ///< The tween belongs to its object, and ends silently when it is destroyed.
    std::function<Vec4()> read;
    std::function<void(Vec4 value)> write;  ///< May be empty. An error in it is logged and cancels the tween.
};

/// One frame of a tween.
struct TweenStep {
    Vec4 value;
    float progress = 0;  ///< The eased share of the way.
};

/// Moves a value to its end over game time; `Tweens` starts them. A tween is destroyed when it ends or is
/// cancelled, so a `Ref` to it tells whether it still runs, and its id is unique.
///
/// Tweens run in the order of starting, after the frame's updates and routines, also on inactive objects. The
/// first frame shows the start. Running allocates nothing. An action may start and cancel tweens; an error in
/// one is logged and does not stop the tween.
class Tween final : public Object {
    struct Passkey {};

public:
    static constexpr int Endless = -1;

    static void Describe(TypeBuilder<Tween>& type);

    /// Only `Start` can call this.
    Tween(Passkey, TweenChannel channel, Vec4 to, float duration);

    /// Hooks the tweens into the frame. `Start` sees to it too.
    static void Initialize();
    /// Linear, once and without delay, from what the channel reads when the delay is over.
    static Ref<Tween> Start(TweenChannel channel, Vec4 to, float duration);
    /// Stops the object's tweens where they are.
    static void Cancel(const SceneObject& object, bool callCompletion = false);
    static void CancelAll();

    void SetEase(Ease value) { ease = value; }
    void SetDelay(float seconds) { delay = std::max(seconds, 0.0f); }
    /// How often it plays, each time from the start. A negative count is endless, and such a tween never
    /// completes.
    void SetRepeatCount(int count);
    /// There and back, without end.
    void SetPingPong();

    /// A tween of a single number takes the first component.
    void SetFrom(float value) { from = Vec4(value, 0, 0, 0); }
    void SetFrom(Vec3 value) { from = Vec4(value, 0); }
    void SetFrom(const Color& value) { from = value.AsVector(); }

    /// Each replaces the earlier action. The tween is already gone when its completion runs.
    void SetOnComplete(std::function<void()> action) { onComplete = std::move(action); }
    void SetOnUpdate(std::function<void(const TweenStep&)> action);

    /// Cancels it without its completion.
    void Destroy() override;

private:
    struct Roster;
    using ByOwner = std::multimap<Ref<SceneObject>, Ref<Tween>>;

    static void StepAll();
    void Step(float deltaTime);
    bool IsOver(double played) const;
    float ShareOfPass(double played) const;
    void Complete();

    TweenChannel channel;
    std::optional<Vec4> from;
    Vec4 to;
    float duration;
    float delay = 0;
    Ease ease = Ease::Linear;
    int repeatCount = 1;
    bool pingPong = false;

    double elapsed = 0;
    bool skipsFirstDelta = true;  ///< That time passed before the tween was started.
    std::function<void()> onComplete;
    /// Shared, so that the action may replace itself while it runs.
    std::shared_ptr<const std::function<void(const TweenStep&)>> onUpdate;
    ByOwner::iterator listing;
};

}  // namespace engine
