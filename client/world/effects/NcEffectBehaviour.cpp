/*
 * Holds what effects have in common: a root object made on demand, switching objects on and off,
 * removing children, and the timer and flags that animations build on. Starting the timer and
 * resetting both clear the end flag, which lets an animation that has ended run again.
 */
#include "client/world/effects/NcEffectBehaviour.h"

#include "client/world/effects/EffectHierarchy.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/FrameLoop.h"

namespace lumora {

using namespace engine;

namespace {

constexpr const char* RootInstanceName = "_InstanceObject";

// `Subscribe` returns the subscription only after it has taken the listener, so an empty shared
// holder is captured first and filled afterwards.
void DestroyAtEndOfFrame(Ref<SceneObject> object) {
    // The listener owns its subscription, and gives it up when it has run.
    const auto once = std::make_shared<Subscription>();
    *once = FrameLoop::Phase(FramePhase::EndOfFrame).Subscribe([object, once] {
        DestroyIfAlive(object);
        // Comes last, as giving up the subscription may also let go of the listener and what it
        // captured.
        once->Reset();
    });
}

}  // namespace

void NcEffectBehaviour::Describe(TypeBuilder<NcEffectBehaviour>& type) {
    type.Method("GetAnimationState", &NcEffectBehaviour::GetAnimationState)
        .Method("OnUpdateEffectSpeed", &NcEffectBehaviour::OnUpdateEffectSpeed)
        .Method("OnUpdateToolData", &NcEffectBehaviour::OnUpdateToolData)
        .Method("OnSetReplayState", &NcEffectBehaviour::OnSetReplayState)
        .Method("OnResetReplayStage", &NcEffectBehaviour::OnResetReplayStage);
}

Ref<SceneObject> NcEffectBehaviour::GetRootInstanceEffect() {
    if (!IsSafe()) return {};
    // Searches only while no root is held and creates one only if the search fails, so a root
    // already in the scene is taken over rather than doubled.
    if (!m_RootInstance) m_RootInstance = SceneObject::Find(RootInstanceName);
    if (!m_RootInstance) m_RootInstance = SceneObject::New(RootInstanceName);
    return m_RootInstance;
}

bool NcEffectBehaviour::IsActive(const SceneObject& object) {
    return object.IsActive();
}

void NcEffectBehaviour::SetActive(SceneObject& object, bool active) {
    object.SetActive(active);
}

void NcEffectBehaviour::SetActiveRecursively(SceneObject& object, bool active) {
    SetActiveThroughout(object, active);
}

void NcEffectBehaviour::RemoveAllChildObject(SceneObject& object, bool immediate) {
    const auto children = object.Children();
    // Walks a copy, last child first, because destroying a child changes the parent's list.
    // Without `immediate`, the children are still there until the frame ends.
    for (SceneObject* child : std::vector(children.rbegin(), children.rend())) {
        immediate ? child->Destroy() : DestroyAtEndOfFrame(child);
    }
}

void NcEffectAniBehaviour::Describe(TypeBuilder<NcEffectAniBehaviour>& type) {
    type.Base<NcEffectBehaviour>()
        .Field("m_render", &NcEffectAniBehaviour::m_render, Stored)
        .Method("IsStartAnimation", &NcEffectAniBehaviour::IsStartAnimation)
        .Method("IsEndAnimation", &NcEffectAniBehaviour::IsEndAnimation)
        .Method("ResetAnimation", &NcEffectAniBehaviour::ResetAnimation)
        .Method("PauseAnimation", &NcEffectAniBehaviour::PauseAnimation)
        .Method("ResumeAnimation", &NcEffectAniBehaviour::ResumeAnimation)
        .Method("MoveAnimation", &NcEffectAniBehaviour::MoveAnimation)
        .Method("UpdateAnimation", &NcEffectAniBehaviour::UpdateAnimation);
}

void NcEffectAniBehaviour::InitAnimationTimer() {
    m_isEndAnimation = false;
    m_Timer.Start();
}

// The overrides call this first and then put back their own state. Unlike `InitAnimationTimer`, it
// also sets the start flag.
void NcEffectAniBehaviour::ResetAnimation() {
    m_isEndAnimation = false;
    m_isStartAnimation = true;
    m_Timer.Reset(0);
}

}  // namespace lumora
