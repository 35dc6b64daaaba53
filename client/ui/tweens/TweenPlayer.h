#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "client/ui/tweens/TweenItem.h"
#include "engine/ui/controls/Control.h"

namespace lumora {

using TweenItemEvent = engine::Signal<std::shared_ptr<TweenItem>>;

/// An item that has been started.
struct TweenRunInfo {
    static void Describe(engine::TypeBuilder<TweenRunInfo>& type);

    engine::Ref<engine::Tween> _tweenHandle;
    std::shared_ptr<TweenItem> item;
    float totalTime = 0;  ///< With the delay.
};

/// Plays a list of configured tweens: all together, one, or those of a group. An item that is missing or
/// cannot start is skipped.
class TweenPlayer : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<TweenPlayer>& type);

    /// The object's player, added when missing.
    static engine::Ref<TweenPlayer> Get(engine::SceneObject& object);

    std::vector<std::shared_ptr<TweenItem>> _lstItems;
    /// Raised with the item that takes longest, when that ends in a run of the whole list.
    TweenItemEvent _OnComplete;
    /// The listeners of `_OnComplete` that a template sets up. They are called first.
    std::vector<engine::StoredCall> completeCalls;
    TweenItemEvent _OnStart;  ///< Only kept for the scripts; never raised.

    /// Records the target's pose in the item. Throws when there is no target.
    void AddTweenItem(std::shared_ptr<TweenItem> item);
    int GetCount() const { return static_cast<int>(_lstItems.size()); }
    /// Running tweens go on.
    void ClearTweenList() { _lstItems.clear(); }

    /// None when nothing starts.
    std::optional<TweenRunInfo> RunTween(int index);
    /// These three do nothing while one of their items runs.
    void RunAllTween();
    void RunGroup(int group);
    /// In the next frame, after restoring the object's first scale. The player must be active and enabled.
    void DelayRunAllTween();
    /// Only the item's rotation, without its ease, delay or loop.
    engine::Ref<engine::Tween> UseRotate(const TweenItem& item);

    bool IsTweening() const;
    bool IsTweening(int index) const;
    bool IsGroupTweening(int group) const;

    /// Cancels every tween of the items' targets and puts those back in their recorded poses.
    void CancelAllTween(bool callOnComplete);

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::shared_ptr<TweenItem> ItemAt(int index) const;
    void RunWholeList();
    engine::Routine RunNextFrame();
    void AnnounceCompletion(const std::shared_ptr<TweenItem>& item);

    engine::Vec3 _Scale{1, 1, 1};  ///< The object's own, as it was at creation.
};

}  // namespace lumora
