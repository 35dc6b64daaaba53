/*
 * Starts the configured tweens of a list and follows them through the handle kept in each item.
 * Runs of one item, a group or the whole list all go through `RunItem`, which passes over items
 * that may not start and then sets ease, delay and loop on the new tween. A run of the whole list
 * also hooks the end of its longest item, which is announced to the stored calls and then to
 * `_OnComplete`. Poses are recorded on creation or on adding, before a tween moves the target,
 * because `CancelAllTween` puts them back.
 */
#include "client/ui/tweens/TweenPlayer.h"

#include "client/ui/tweens/ItemTweens.h"
#include "engine/base/Error.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

namespace {

bool IsRunning(const std::shared_ptr<TweenItem>& item) {
    return item && item->_tweenHandle;
}

// An item that may start again gets a new handle in place of the old one, so the earlier tween is
// no longer followed here.
std::optional<TweenRunInfo> RunItem(const std::shared_ptr<TweenItem>& item) {
    if (!item || (IsRunning(item) && !item->_bMoveOnTweening)) return std::nullopt;
    const Ref<Tween> tween = StartTween(*item);
    if (!tween) return std::nullopt;

    item->_tweenHandle = tween;
    tween->SetEase(item->_animType);
    tween->SetDelay(item->_fDelay);
    if (item->_loopKind == TweenLoopType::Repeat) tween->SetRepeatCount(Tween::Endless);
    if (item->_loopKind == TweenLoopType::PingPong) tween->SetPingPong();
    // This counts a single pass: 0.2 s after a delay of 0.5 s gives 0.7, whatever the loop.
    return TweenRunInfo{tween, item, item->_fTime + item->_fDelay};
}

}  // namespace

void TweenRunInfo::Describe(TypeBuilder<TweenRunInfo>& type) {
    type.Field("_tweenHandle", &TweenRunInfo::_tweenHandle, Scripted)
        .Field("item", &TweenRunInfo::item, Scripted)
        .Field("totalTime", &TweenRunInfo::totalTime, Scripted);
}

void TweenPlayer::Describe(TypeBuilder<TweenPlayer>& type) {
    type.Field("_lstItems", &TweenPlayer::_lstItems, Stored | Scripted)
        .Field("completeCalls", &TweenPlayer::completeCalls, Stored)
        .Event("_OnComplete", &TweenPlayer::_OnComplete)
        .Event("_OnStart", &TweenPlayer::_OnStart)
        .StaticMethod("Get", &Get)
        .Method("AddTweenItem", &TweenPlayer::AddTweenItem)
        .Method("GetCount", &TweenPlayer::GetCount)
        .Method("ClearTweenList", &TweenPlayer::ClearTweenList)
        .Method("RunTween", &TweenPlayer::RunTween)
        .Method("RunAllTween", &TweenPlayer::RunAllTween)
        .Method("RunGroup", &TweenPlayer::RunGroup)
        .Method("DelayRunAllTween", &TweenPlayer::DelayRunAllTween)
        .Method("UseRotate", &TweenPlayer::UseRotate)
        .Method("IsTweening", [](const TweenPlayer& self) { return self.IsTweening(); })
        .Method("IsTweening", [](const TweenPlayer& self, int index) { return self.IsTweening(index); })
        .Method("IsGroupTweening", &TweenPlayer::IsGroupTweening)
        .Method("CancelAllTween", &TweenPlayer::CancelAllTween, {false});
}

Ref<TweenPlayer> TweenPlayer::Get(SceneObject& object) {
    return object.GetOrAddComponent<TweenPlayer>();
}

void TweenPlayer::OnCreate() {
    Tween::Initialize();
    _Scale = GetTransform().LocalScale();
    // Items from a template have not passed through `AddTweenItem`, so their poses are completed
    // here.
    for (const auto& item : _lstItems) {
        if (item) item->FillInPose();
    }
}

void TweenPlayer::OnDisable() {
    GetTransform().SetLocalScale(_Scale);
}

void TweenPlayer::OnDestroy() {
    for (const auto& item : _lstItems) {
        // A target may be another object that outlives the player, and its tweens would otherwise
        // run on.
        if (item && item->_target) Tween::Cancel(*item->_target);
    }
}

void TweenPlayer::AddTweenItem(std::shared_ptr<TweenItem> item) {
    if (!item || !item->_target) throw Error("the item has no _target");
    item->RecordPose();
    _lstItems.push_back(std::move(item));
}

std::shared_ptr<TweenItem> TweenPlayer::ItemAt(int index) const {
    // A bad index becomes null, which `RunItem` and `IsRunning` both accept as nothing to do.
    return index >= 0 && index < GetCount() ? _lstItems[index] : nullptr;
}

std::optional<TweenRunInfo> TweenPlayer::RunTween(int index) {
    return RunItem(ItemAt(index));
}

void TweenPlayer::RunAllTween() {
    if (IsTweening()) return Log::Info("IsTweening...");
    RunWholeList();
}

void TweenPlayer::RunGroup(int group) {
    if (IsGroupTweening(group)) return;
    for (const auto& item : _lstItems) {
        if (item && item->_nGroup == group) RunItem(item);
    }
}

void TweenPlayer::DelayRunAllTween() {
    // The check is made at the call and not repeated in the next frame. By then `RunItem` still
    // passes over running items, except those that may start again.
    if (!IsTweening() && IsActiveAndEnabled()) StartRoutine(RunNextFrame());
}

Routine TweenPlayer::RunNextFrame() {
    co_await NextFrame();
    GetTransform().SetLocalScale(_Scale);
    RunWholeList();
}

void TweenPlayer::RunWholeList() {
    std::optional<TweenRunInfo> longest;
    for (const auto& item : _lstItems) {
        const std::optional<TweenRunInfo> run = RunItem(item);
        // The comparison is strict, so the first of equals wins: of 0.5, 0.7 and 0.7 the second
        // item announces the end.
        if (run && (!longest || run->totalTime > longest->totalTime)) longest = run;
    }
    if (!longest) return;
    // The player may be gone when the tween ends, so its reference is tested then. The item is
    // shared, so it survives a cleared list.
    longest->_tweenHandle->SetOnComplete([self = Ref(this), item = longest->item] {
        if (self) self->AnnounceCompletion(item);
    });
}

void TweenPlayer::AnnounceCompletion(const std::shared_ptr<TweenItem>& item) {
    for (const StoredCall& call : completeCalls) {
        if (call.target) call.target->SendMessage(call.method, ToValue(item));
    }
    EmitGuarded(_OnComplete, item);
}

Ref<Tween> TweenPlayer::UseRotate(const TweenItem& item) {
    // The handle goes only to the caller. The item does not keep it, so `IsTweening` does not see
    // this rotation.
    return StartRotation(item);
}

bool TweenPlayer::IsTweening() const {
    return std::ranges::any_of(_lstItems, IsRunning);
}

bool TweenPlayer::IsTweening(int index) const {
    return IsRunning(ItemAt(index));
}

bool TweenPlayer::IsGroupTweening(int group) const {
    return std::ranges::any_of(_lstItems,
                               [&](const auto& item) { return IsRunning(item) && item->_nGroup == group; });
}

void TweenPlayer::CancelAllTween(bool callOnComplete) {
    // Copied, because a completion may change the list.
    for (const auto& item : std::vector(_lstItems)) {
        if (!item || !item->_target) continue;
        // Cancelling comes first, since a running tween could overwrite the restored pose. Where
        // items share a target, the pose of the last one stays.
        Tween::Cancel(*item->_target, callOnComplete);
        item->RestorePose();
    }
}

}  // namespace lumora
