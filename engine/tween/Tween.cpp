/*
 * Runs the tweens. `Start` lists each one twice in the shared `Roster`: in order of starting, for
 * `StepAll` to walk once a frame, and by owner, for `Cancel`. A step adds the frame's time, eases
 * the share of the way, writes the value and calls the update action; the last one goes on to
 * `Complete`. An ended tween leaves the table by owner at once, but the ordered list only after a
 * walk, so that indices hold meanwhile.
 */
#include "engine/tween/Tween.h"

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"

namespace engine {

struct Tween::Roster {
    std::vector<Ref<Tween>> inOrder;  ///< Those that have ended leave after the next step.
    ByOwner byOwner;
    bool isStepping = false;
};

void Tween::Describe(TypeBuilder<Tween>& type) {
    type.Method("SetEase", &Tween::SetEase)
        .Method("SetDelay", &Tween::SetDelay)
        .Method("SetRepeatCount", &Tween::SetRepeatCount)
        .Method("SetPingPong", &Tween::SetPingPong)
        .Method("SetOnComplete", &Tween::SetOnComplete);
}

Tween::Tween(Passkey, TweenChannel channel, Vec4 to, float duration)
    : channel(std::move(channel)), to(to), duration(duration) {}

void Tween::Initialize() {
    // A local static is set up once, so further calls do not subscribe again.
    static const Subscription stepping = FrameLoop::Phase(FramePhase::Animation).Subscribe(StepAll);
}

Ref<Tween> Tween::Start(TweenChannel channel, Vec4 to, float duration) {
    Initialize();
    Roster& roster = Immortal<Roster>();
    // Must be read before `channel` is moved from; the subject has to be alive here.
    const Ref<SceneObject> owner = channel.subject->Owner();
    const Ref<Tween> tween = Create<Tween>(Passkey(), std::move(channel), to, duration);
    // One that follows another from its action goes straight on in the next frame.
    tween->skipsFirstDelta = !roster.isStepping;
    // Lets `Destroy` erase this very entry among the owner's others. A multimap's iterators
    // survive other insertions and erasures.
    tween->listing = roster.byOwner.emplace(owner, tween);
    roster.inOrder.push_back(tween);
    return tween;
}

void Tween::Cancel(const SceneObject& object, bool callCompletion) {
    const auto [first, last] = Immortal<Roster>().byOwner.equal_range(object);
    // Copied, because ending a tween changes the table and a completion may start more.
    const std::vector<ByOwner::value_type> cancelled(first, last);
    for (const auto& [owner, tween] : cancelled) {
        // A completion that ran earlier in this loop may have destroyed it.
        if (!tween) continue;
        if (callCompletion && tween->repeatCount != Endless) {
            tween->Complete();
        } else {
            tween->Destroy();
        }
    }
}

void Tween::CancelAll() {
    for (const Ref<Tween>& tween : Immortal<Roster>().inOrder) DestroyIfAlive(tween);
}

void Tween::SetRepeatCount(int count) {
    // A count of 0 plays once. Ping-pong is dropped below, so of this call and `SetPingPong` the
    // later one wins.
    repeatCount = count < 0 ? Endless : std::max(count, 1);
    pingPong = false;
}

void Tween::SetPingPong() {
    repeatCount = Endless;
    pingPong = true;
}

void Tween::SetOnUpdate(std::function<void(const TweenStep&)> action) {
    onUpdate = action ? std::make_shared<const decltype(action)>(std::move(action)) : nullptr;
}

void Tween::Destroy() {
    // `listing` is invalid once erased, so a second call must not reach the erase.
    if (!IsAlive()) return;
    Immortal<Roster>().byOwner.erase(listing);
    Object::Destroy();
}

void Tween::StepAll() {
    Roster& roster = Immortal<Roster>();
    const float deltaTime = Time::Delta();
    roster.isStepping = true;
    // The count is taken beforehand, so tweens started by an action wait for the next frame. The
    // list is indexed because such a start may move its storage.
    for (size_t index = 0, count = roster.inOrder.size(); index < count; ++index) {
        if (Tween* tween = roster.inOrder[index].Get()) tween->Step(deltaTime);
    }
    roster.isStepping = false;
    std::erase(roster.inOrder, nullptr);
}

void Tween::Step(float deltaTime) {
    if (!channel.subject) return Destroy();
    if (!std::exchange(skipsFirstDelta, false)) elapsed += deltaTime;
    const double played = elapsed - delay;
    if (played < 0) return;

    const bool isOver = IsOver(played);
    TweenStep step{.progress = Eased(ease, isOver ? 1 : ShareOfPass(played))};
    const bool wasWritten = Guarded([&] {
        if (!from) from = channel.read();
        // At 1 the end itself is taken, free of rounding. Unclamped, because some eases leave the
        // range from 0 to 1.
        step.value = step.progress == 1 ? to : LerpUnclamped(*from, to, step.progress);
        if (channel.write) channel.write(step.value);
    });
    if (!wasWritten) return Destroy();

    if (const auto action = onUpdate) Guarded([&] { (*action)(step); });
    // The update action may have cancelled the tween, which then must not complete.
    if (isOver && IsAlive()) Complete();
}

bool Tween::IsOver(double played) const {
    return repeatCount != Endless && played >= static_cast<double>(duration) * repeatCount;
}

float Tween::ShareOfPass(double played) const {
    // Spares an endless tween without duration the division by zero; it stays at its end.
    if (!(duration > 0)) return 1;
    const double passes = played / duration;
    // After 1.25 passes a ping-pong is on its way back at 1 - 0.25 = 0.75, and a plain repeat is
    // at 0.25 of its second pass.
    return static_cast<float>(pingPong ? 1 - std::abs(std::fmod(passes, 2) - 1) : std::fmod(passes, 1));
}

void Tween::Complete() {
    Destroy();
    if (const auto action = std::move(onComplete)) Guarded(action);
}

}  // namespace engine
