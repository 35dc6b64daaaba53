#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

namespace lumora {

/// One step of a sequence.
struct AnimationHelperInfo {
    static void Describe(engine::TypeBuilder<AnimationHelperInfo>& type);

    int index = 0;     ///< Only authoring tools read it.
    std::string name;  ///< Of the clip.
    engine::WrapMode wrapmode = engine::WrapMode::Default;
    float speed = 1;
    float loopTime = 0;  ///< Seconds until the next step.
};

/// An even move forwards between two moments of a sequence.
struct AnimationHelperMove {
    static void Describe(engine::TypeBuilder<AnimationHelperMove>& type);

    bool isEnable = false;
    float startTime = 0;
    float endTime = 0;
    float moveDis = 0;

    /// The distance covered after that many seconds. A move that takes no time is a jump.
    float updateDis(float passTime) const;
};

/// Previews an action: plays a list of clips on the clip players below its object, from the first on every
/// enable.
class AnimationHelper : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<AnimationHelper>& type);

    std::vector<AnimationHelperInfo> ActionList;
    bool isLoop = false;
    std::optional<AnimationHelperMove> helperMove;

    // For authoring tools.
    std::string actionName;
    std::vector<engine::Ref<engine::AnimationClip>> clips;
    std::vector<std::string> clipNames;

    void play();
    /// Also clears `isLoop`.
    void stop();
    bool IsPlaying() const { return _isPlay; }
    void playOneAction(const AnimationHelperInfo& step);
    /// Logs the time of the frame, and loops the clip on the players up to the first that is busy.
    void sample(const std::string& name, float frame);
    void addAction(const AnimationHelperInfo& step) { ActionList.push_back(step); }
    /// Throws for an index out of range.
    void removeAction(int index);
    /// Empties the steps and lists the clips of the object's clip player, unless it has an animator.
    void init();

protected:
    void OnEnable() override { play(); }
    void OnStart() override;

private:
    void OnUpdate() override;
    void NextAction();

    engine::Vec3 startPos;
    bool hasStarted = false;
    bool _isPlay = false;
    size_t actionIndex = 0;
    float actionStartTime = 0;  ///< Seconds into the current step.
    float passTime = 0;         ///< Seconds into the sequence.
};

}  // namespace lumora
