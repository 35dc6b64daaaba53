/*
 * Plays a controller's states on the layers of the driver. SetController copies the controller's
 * layers and states into playing ones. Play and CrossFade then find a state by the hash of its
 * name and enter it. Each frame, Animate advances time, poses the transforms, works out the root
 * motion and last of all moves ended states on to their successors. The controller is consulted
 * again only for those successors, matched by layer index and state name.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/RootMotion.h"
#include "engine/base/Log.h"
#include "engine/pipeline/Renderer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void Animator::Describe(TypeBuilder<Animator>& type) {
    type.Base<AnimationDriver>()
        .Property("controller", &Animator::Controller, &Animator::SetController, Stored | Scripted)
        .Field("speed", &Animator::speed, Stored | Scripted)
        .Field("culling", &Animator::culling, Stored | Scripted)
        .Field("applyRootMotion", &Animator::applyRootMotion, Stored | Scripted)
        .Property("rootMotionPath", &Animator::RootMotionPath, &Animator::SetRootMotionPath,
                  Stored | Scripted)
        .Property("layerCount", &Animator::LayerCount)
        .Property("deltaPosition", &Animator::DeltaPosition)
        .Property("deltaRotation", &Animator::DeltaRotation)
        .Method("Play", &Animator::Play, {AnyLayer, nullptr})
        .Method("CrossFade", &Animator::CrossFade, {AnyLayer})
        .Method("HasState", &Animator::HasState, {AnyLayer})
        .Method("CurrentState", &Animator::CurrentState, {0})
        .Method("CurrentClip", &Animator::CurrentClip, {0})
        .Method("NormalizedTime", &Animator::NormalizedTime, {0})
        .Method("LayerWeight", &Animator::LayerWeight)
        .Method("SetLayerWeight", &Animator::SetLayerWeight);
}

void Animator::SetController(Ref<AnimatorController> newController) {
    controller = newController;
    // Cleared before the check, so setting no controller leaves no layers, and the old states are
    // gone in either case.
    layers.clear();
    if (!controller) return;
    for (const AnimatorLayer& source : controller->layers) {
        ClipLayer& layer = layers.emplace_back();
        layer.weight = source.weight;
        for (const AnimatorState& state : source.states) {
            layer.states.push_back(
                std::make_shared<ClipState>(state.name, state.clip, WrapMode::Default, state.speed));
        }
    }
    Restart();
}

void Animator::SetRootMotionPath(const std::optional<std::string>& path) {
    mixer.excludedPath = path;
    // The transforms bound so far were chosen with the old path, so they are looked up anew.
    mixer.Rebind();
}

bool Animator::Play(std::string_view state, int layer, std::optional<float> normalizedTime) {
    // WarnOfMissing returns false, so a missing state both logs and makes the whole expression
    // false.
    return Enter(Find(HashOf(state), layer), 0, normalizedTime) || WarnOfMissing(state);
}

bool Animator::PlayByHash(int stateHash, int layer, std::optional<float> normalizedTime) {
    return Enter(Find(stateHash, layer), 0, normalizedTime) || WarnOfMissing(std::to_string(stateHash));
}

bool Animator::CrossFade(std::string_view state, float seconds, int layer) {
    return Enter(Find(HashOf(state), layer), seconds, {}) || WarnOfMissing(state);
}

bool Animator::HasState(std::string_view state, int layer) const {
    return Find(HashOf(state), layer).state != nullptr;
}

int Animator::HashOf(std::string_view state) {
    // The standard promises equal hashes only within one run of the program, so these must not be
    // stored or sent elsewhere. Narrowing to int can also make two names collide, and Find then
    // takes the first.
    return static_cast<int>(std::hash<std::string_view>()(state));
}

std::string Animator::CurrentState(int layer) const {
    const ClipState* state = Current(layer);
    return state ? state->name : "";
}

int Animator::CurrentStateHash(int layer) const {
    const ClipState* state = Current(layer);
    return state ? HashOf(state->name) : HashOf("");
}

Ref<AnimationClip> Animator::CurrentClip(int layer) const {
    const ClipState* state = Current(layer);
    return state ? state->clip : Ref<AnimationClip>();
}

float Animator::NormalizedTime(int layer) const {
    const ClipState* state = Current(layer);
    // The time is not wrapped: 3 seconds over a clip of 2 give 1.5. A clip without length gives 0
    // instead of a division by zero.
    return state && state->Length() > 0 ? static_cast<float>(state->time / state->Length()) : 0;
}

float Animator::LayerWeight(int layer) const {
    return layer >= 0 && layer < LayerCount() ? layers[layer].weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    // The weight is held between 0 and 1. At 0 a layer still advances, but its events are not
    // noted.
    if (layer >= 0 && layer < LayerCount()) layers[layer].weight = Clamp01(weight);
}

void Animator::Rebind() {
    AnimationDriver::Rebind();
    // The list of renderers is a snapshot too, and culling would otherwise go by the old
    // hierarchy.
    CollectRenderers();
}

void Animator::OnEnable() {
    AnimationDriver::OnEnable();
    CollectRenderers();
}

void Animator::OnDisable() {
    AnimationDriver::OnDisable();
    // An active owner means that only this component was disabled, which is a pause: pose and
    // states stay.
    if (Owner().IsActive()) return;
    mixer.Apply({}, Owner());
    // A state started since the last frame is kept, such as one that another component plays while
    // the object is being deactivated.
    if (!HasFreshStart()) Restart();
}

void Animator::Animate(float deltaTime) {
    // IsSeen is asked only when culling is on.
    const bool isCulled = culling != AnimatorCulling::AlwaysAnimate && !IsSeen();
    // Leaving here stops time as well, so no events fall due. MoveRoot relies on there being a
    // first layer.
    if (!controller || layers.empty() || (isCulled && culling == AnimatorCulling::CullCompletely)) return;
    Advance(deltaTime * speed);
    if (!isCulled) ApplyPose();
    MoveRoot();
    // Comes last, so the root motion is still measured on the states that were advanced. A
    // successor starts at 0 and first advances in the next frame.
    FollowEndedStates();
}

// With AnyLayer the lowest layer that has the state wins. A miss returns layer 0 with a null
// state, so callers must test the state, not the layer.
Animator::Found Animator::Find(int stateHash, int layer) const {
    for (int index = 0; index < LayerCount(); ++index) {
        if (layer != AnyLayer && layer != index) continue;
        for (const auto& state : layers[index].states) {
            if (HashOf(state->name) == stateHash) return {index, state};
        }
    }
    return {};
}

// Starts a found state after settling its time. A given time of 0.5 on a clip of 2 seconds sets it
// to 1. Otherwise only a state that has ended and is not current is rewound; a current one stays
// at its end, which lets CrossFade be called in every frame without starting it over.
bool Animator::Enter(const Found& found, float fadeSeconds, std::optional<float> normalizedTime) {
    if (!found.state) return false;
    ClipState& state = *found.state;
    if (normalizedTime) {
        state.time = *normalizedTime * state.Length();
    } else if (&state != Current(found.layer) && state.HasEnded()) {
        // A state that runs backwards begins at the end of its clip.
        state.time = state.speed < 0 ? state.Length() : 0;
    }
    Start(layers[found.layer], found.state, fadeSeconds);
    return true;
}

bool Animator::WarnOfMissing(std::string_view state) const {
    Log::Warning("The animator of {} has no state \"{}\"", Owner().Path(), state);
    return false;
}

const ClipState* Animator::Current(int layer) const {
    return layer >= 0 && layer < LayerCount() ? layers[layer].Current() : nullptr;
}

// Puts each layer into its first state without a fade. This bypasses Start, so it does not count
// as a fresh start. A layer without states is just stopped.
void Animator::Restart() {
    for (ClipLayer& layer : layers) {
        layer.Stop();
        if (!layer.states.empty()) layer.Play(layer.states.front(), 0);
    }
}

void Animator::FollowEndedStates() {
    // Asked again because a root motion handler has run since Animate checked, and it may have
    // replaced the controller.
    if (!controller) return;
    for (size_t index = 0; index < std::min(layers.size(), controller->layers.size()); ++index) {
        ClipLayer& layer = layers[index];
        if (!layer.Current() || !layer.Current()->HasEnded()) continue;
        const auto& states = controller->layers[index].states;
        const auto ended = std::ranges::find(states, layer.Current()->name, &AnimatorState::name);
        // Without a successor the layer stays in its ended state.
        const auto next = ended == states.end() || ended->next.empty() ? nullptr : layer.Find(ended->next);
        if (!next) continue;
        // The successor may have played before and would otherwise go on from its old time.
        next->time = 0;
        layer.Play(next, ended->nextFade);
    }
}

// Measures the root motion of the first layer and hands it on. Without a path the deltas come from
// a default RootMotion, and a handler is called all the same.
void Animator::MoveRoot() {
    const RootMotion motion =
        RootMotionPath() ? MeasureRootMotion(layers.front(), *RootMotionPath()) : RootMotion();
    Transform& transform = GetTransform();
    // The move is turned into world axes, while the turn stays in the object's own. That is why
    // the position is added to below and the rotation is multiplied on the right.
    deltaPosition = transform.VectorToWorld(motion.move);
    deltaRotation = motion.turn;

    RootMotionHandler* handler = Owner().FindComponent<RootMotionHandler>();
    // An enabled handler takes precedence whatever applyRootMotion says. The handler interface is
    // no Component itself, so the cast crosses over to that side of the same object.
    if (handler && dynamic_cast<Component&>(*handler).IsActiveAndEnabled()) {
        handler->OnRootMotion();
    } else if (applyRootMotion) {
        transform.SetPosition(transform.Position() + deltaPosition);
        transform.SetRotation(transform.Rotation() * deltaRotation);
    }
}

void Animator::CollectRenderers() {
    renderers.clear();
    // Inactive objects are included, so a renderer that is activated later counts without a new
    // walk.
    Owner().Walk(Inactive::Included, [this](SceneObject& object) {
        if (const Renderer* renderer = object.FindComponent<Renderer>()) renderers.push_back(renderer);
    });
}

bool Animator::IsSeen() const {
    const auto isSeen = [](const Ref<Renderer>& renderer) { return renderer && renderer->IsVisible(); };
    // With no renderers there is nothing to judge by, so the animator counts as seen. Otherwise
    // culling would stop it for good.
    return renderers.empty() || std::ranges::any_of(renderers, isSeen);
}

}  // namespace engine
