/*
 * Plays a list of clips as a timed sequence and can carry the object forwards meanwhile. play
 * starts the first step, OnUpdate counts the time, and NextAction goes on to the next step, starts
 * over or stops. Two clocks run side by side: `actionStartTime` decides when a step is over, and
 * `passTime` places the object along its move. A step lasts for its `loopTime`, whatever the
 * length of its clip.
 */
#include "client/world/effects/AnimationHelper.h"

#include "client/world/effects/EffectHierarchy.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Time.h"

namespace lumora {

using namespace engine;

namespace {

constexpr float FramesPerSecond = 30;
constexpr const char* NoAction = "没有动作";

}  // namespace

void AnimationHelperInfo::Describe(TypeBuilder<AnimationHelperInfo>& type) {
    type.Field("index", &AnimationHelperInfo::index, Stored | Scripted)
        .Field("name", &AnimationHelperInfo::name, Stored | Scripted)
        .Field("wrapmode", &AnimationHelperInfo::wrapmode, Stored | Scripted)
        .Field("speed", &AnimationHelperInfo::speed, Stored | Scripted)
        .Field("loopTime", &AnimationHelperInfo::loopTime, Stored | Scripted);
}

void AnimationHelperMove::Describe(TypeBuilder<AnimationHelperMove>& type) {
    type.Field("isEnable", &AnimationHelperMove::isEnable, Stored)
        .Field("startTime", &AnimationHelperMove::startTime, Stored)
        .Field("endTime", &AnimationHelperMove::endTime, Stored)
        .Field("moveDis", &AnimationHelperMove::moveDis, Stored);
}

// A move of 4 units from second 1 to second 3 has covered 4 * (2 - 1) / (3 - 1) = 2 units at
// second 2. The division is reached only when `startTime` <= `passTime` < `endTime`, so the
// divisor is above zero.
float AnimationHelperMove::updateDis(float passTime) const {
    if (passTime < startTime) return 0;
    if (passTime >= endTime) return moveDis;
    return moveDis * (passTime - startTime) / (endTime - startTime);
}

void AnimationHelper::Describe(TypeBuilder<AnimationHelper>& type) {
    type.Field("ActionList", &AnimationHelper::ActionList, Stored)
        .Field("isLoop", &AnimationHelper::isLoop, Stored)
        .Field("helperMove", &AnimationHelper::helperMove, Stored)
        .Field("actionName", &AnimationHelper::actionName, Scripted)
        .Field("clips", &AnimationHelper::clips, Scripted | ReadOnly)
        .Field("clipNames", &AnimationHelper::clipNames, Scripted | ReadOnly)
        .Method("play", &AnimationHelper::play)
        .Method("stop", &AnimationHelper::stop)
        .Method("playOneAction", &AnimationHelper::playOneAction)
        .Method("sample", &AnimationHelper::sample)
        .Method("addAction", &AnimationHelper::addAction)
        .Method("removeAction", &AnimationHelper::removeAction)
        .Method("init", &AnimationHelper::init);
}

void AnimationHelper::play() {
    if (ActionList.empty()) return;
    // The first enable comes before the start, where the position is recorded for good.
    if (!hasStarted) startPos = GetTransform().LocalPosition();
    actionIndex = 0;
    passTime = 0;
    _isPlay = true;
    // Each round begins at the recorded position, so a looping sequence with a move does not drift
    // away.
    GetTransform().SetLocalPosition(startPos);
    playOneAction(ActionList.front());
}

// This ends the sequence only: the players are not told to stop, and the object stays where the
// move has brought it.
void AnimationHelper::stop() {
    passTime = 0;
    actionIndex = 0;
    actionStartTime = 0;
    _isPlay = false;
    isLoop = false;
}

// Starts the step on the clip players below the object that know the clip, inactive ones included,
// and leaves the others as they are. `actionIndex` is untouched, so when a script calls this
// during a sequence, the current step's `loopTime` still decides when the next one comes.
void AnimationHelper::playOneAction(const AnimationHelperInfo& step) {
    actionStartTime = 0;
    ForEachBelow<ClipPlayer>(Owner(), Inactive::Included, [&](ClipPlayer& player) {
        const auto state = player.State(step.name);
        if (!state) return;
        // Rewinding makes a clip that is used in two steps running begin again instead of going
        // on.
        state->time = 0;
        state->speed = step.speed;
        player.SetWrapMode(step.wrapmode);
        player.Play(step.name);
    });
}

void AnimationHelper::sample(const std::string& name, float frame) {
    // Frame 45 is at 45 / 30 = 1.5 seconds.
    Log::Info("sampleFame:{}", FormatFloat(frame / FramesPerSecond));
    for (const auto& player : Owner().GetComponentsInChildren<ClipPlayer>()) {
        // The busy player ends the search, and the log tells whether `name` is what it is playing.
        if (player->IsPlaying()) return Log::Info(FormatBool(player->IsPlaying(name)));
        if (const auto state = player->State(name)) {
            state->speed = 1;
            state->wrapMode = WrapMode::Loop;
            player->Play(name);
        }
    }
}

void AnimationHelper::removeAction(int index) {
    // std::ssize is signed, so the comparison with an int index needs no conversion to unsigned.
    if (index < 0 || index >= std::ssize(ActionList)) throw Error("the sequence has no step {}", index);
    ActionList.erase(ActionList.begin() + index);
}

void AnimationHelper::init() {
    ActionList.clear();
    clips.clear();
    // The placeholder stays when there is no clip player or an animator is present, and `clips` is
    // then empty. Otherwise it is cleared, and entry i of both lists belongs to the same clip.
    clipNames = {NoAction};
    const ClipPlayer* player = Owner().FindComponent<ClipPlayer>();
    if (!player || Owner().FindComponent<Animator>()) return;
    clipNames.clear();
    for (const auto& state : player->States()) {
        clips.push_back(state->clip);
        clipNames.push_back(state->name);
    }
}

void AnimationHelper::OnStart() {
    startPos = GetTransform().LocalPosition();
    hasStarted = true;
}

void AnimationHelper::OnUpdate() {
    if (!_isPlay) return;
    actionStartTime += Time::Delta();
    passTime += Time::Delta();
    if (helperMove && helperMove->isEnable) {
        // The position is worked out from `startPos` each time rather than added up, so rounding
        // errors do not gather over the frames.
        GetTransform().SetLocalPosition(startPos +
                                        GetTransform().Forward() * helperMove->updateDis(passTime));
    }
    // The first test guards the access, as steps can be removed while the sequence plays. At most
    // one step ends per frame, and surplus time is dropped: with a `loopTime` of 0.5 and frames of
    // 0.2 seconds, the step ends at 0.6 and the next starts from 0.
    if (actionIndex >= ActionList.size() || actionStartTime >= ActionList[actionIndex].loopTime) NextAction();
}

void AnimationHelper::NextAction() {
    if (++actionIndex < ActionList.size()) {
        playOneAction(ActionList[actionIndex]);
    } else if (isLoop && !ActionList.empty()) {
        play();
    } else {
        stop();
    }
}

}  // namespace lumora
