/*
 * Runs each frame: sorts the base cameras by depth, draws each with its overlays, lets listeners
 * draw over the screen, then hides the one-frame drawings and settles visibility. One shared state
 * holds the settings, the stack of cameras being drawn, a workspace for each nesting level and a
 * pool of reusable one-frame drawables. Listeners may draw cameras or change lists while a frame
 * is under way, which is why cameras and overlays are checked again right before use.
 */
#include "engine/pipeline/Pipeline.h"

#include <deque>

#include "engine/assets/Resources.h"
#include "engine/base/Error.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/graphics/Graphics.h"
#include "engine/pipeline/CameraRenderer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// How many cameras may be drawn from within one another's notices.
constexpr size_t MaxNesting = 4;

/// A drawing that is listed for one frame, with its own copies of what it points at.
class OneFrameDrawable final : public Drawable {
public:
    // Replaces the span and both pointers by ones to this object's own members, so the caller's
    // data may go away after the call. The vector keeps its capacity between frames.
    void Show(const Drawing& newDrawing, const Placement& newPlacement) {
        drawing = newDrawing;
        placement = newPlacement;
        instances.assign(drawing.instances.begin(), drawing.instances.end());
        drawing.instances = instances;
        if (drawing.call.properties) drawing.call.properties = &(properties = *drawing.call.properties);
        if (drawing.call.state) drawing.call.state = &(state = *drawing.call.state);
        // Listed last, when the placement and drawing are complete.
        SetListed(true);
    }

    void Hide() { SetListed(false); }

    Placement GetPlacement() const override { return placement; }
    void AddDrawings(const Camera&, std::vector<Drawing>& drawings) override { drawings.push_back(drawing); }

private:
    Drawing drawing;
    Placement placement;
    std::vector<Mat4> instances;
    PropertyBlock properties;
    RenderState state;
};

struct PipelineState {
    std::optional<Ref<PipelineSettings>> settings;  ///< None until they are set or first asked for.
    PipelineSettings defaults;
    std::vector<Ref<Camera>> camerasByDepth;
    std::vector<const Camera*> camerasBeingDrawn;
    // Indexed by nesting depth, so a camera drawn from a listener does not overwrite the workspace
    // of the one around it.
    std::array<CameraWorkspace, MaxNesting> workspaces;
    // A deque, because growing at the end leaves its elements where they are: they cannot be
    // copied, and they hold pointers into themselves.
    std::deque<OneFrameDrawable> oneFrameDrawables;
    // The first this many are listed; the rest are hidden and wait for reuse.
    size_t oneFrameCount = 0;
};

PipelineState& State() {
    return Immortal<PipelineState>();
}

const PipelineSettings& SettingsOrDefaults() {
    const Ref<PipelineSettings> settings = Pipeline::Settings();
    return settings ? *settings : State().defaults;
}

/// Marks a camera as being drawn, so that a listener cannot draw it again without end.
class CameraInProgress {
public:
    explicit CameraInProgress(const Camera& camera) {
        std::vector<const Camera*>& cameras = State().camerasBeingDrawn;
        // Fails before anything is pushed. As a throwing constructor runs no destructor, the stack
        // stays balanced.
        if (cameras.size() == MaxNesting || std::ranges::find(cameras, &camera) != cameras.end()) {
            throw Error("Camera '{}' cannot be drawn from within this drawing", camera.Owner().Name());
        }
        cameras.push_back(&camera);
    }
    CameraInProgress(const CameraInProgress&) = delete;
    CameraInProgress& operator=(const CameraInProgress&) = delete;
    ~CameraInProgress() { State().camerasBeingDrawn.pop_back(); }

    // Right only while this is the innermost camera in progress: the first gets workspace 0, one
    // nested in it workspace 1.
    CameraWorkspace& Workspace() const { return State().workspaces[State().camerasBeingDrawn.size() - 1]; }
};

Ref<RenderTexture> TargetOf(const Camera& camera) {
    return camera.target ? camera.target : Graphics::ScreenTarget();
}

/// `base` is the camera whose target is drawn into.
void RenderWithNotices(Camera& camera, const Camera& base) {
    const CameraInProgress progress(camera);
    EmitGuarded(Pipeline::beforeCamera, camera);
    // A listener may just have destroyed the camera; then the second notice is left out too.
    if (!camera.IsAlive()) return;
    // The settings are looked up after the notice, so a listener's change already counts for this
    // camera.
    CameraRenderer(camera, TargetOf(base), SettingsOrDefaults(), progress.Workspace()).Render(false);
    EmitGuarded(Pipeline::afterCamera, camera);
}

// Inserts each camera before the first deeper one, so equal depths keep their order in
// `Camera::All`: depths 2, 0, 1 become 0, 1, 2. The result is a shared buffer that the next call
// overwrites.
const std::vector<Ref<Camera>>& BaseCamerasByDepth() {
    std::vector<Ref<Camera>>& sorted = State().camerasByDepth;
    sorted.clear();
    for (const Ref<Camera>& camera : Camera::All()) {
        const auto isDeeper = [&](const Ref<Camera>& other) { return other->depth > camera->depth; };
        if (!camera->isOverlay) sorted.insert(std::ranges::find_if(sorted, isDeeper), camera);
    }
    return sorted;
}

// An overlay never gets here, and a camera with its own target leaves the screen untouched.
bool CoversScreen(const Ref<Camera>& camera) {
    return !camera->target && (camera->clear == CameraClear::Sky || camera->clear == CameraClear::Color);
}

void HideOneFrameDrawables() {
    PipelineState& state = State();
    for (size_t i = 0; i < state.oneFrameCount; ++i) state.oneFrameDrawables[i].Hide();
    state.oneFrameCount = 0;
}

}  // namespace

void Pipeline::Describe(TypeBuilder<Pipeline>& type) {
    type.StaticProperty("settings", &Pipeline::Settings, &Pipeline::SetSettings)
        .StaticEvent("beforeCamera", &beforeCamera)
        .StaticEvent("afterCamera", &afterCamera)
        .StaticMethod("RenderSingleCamera", &Pipeline::RenderSingleCamera, {false})
        .StaticMethod("DrawMeshOnce", &Pipeline::DrawMeshOnce, {0});
}

Ref<PipelineSettings> Pipeline::Settings() {
    std::optional<Ref<PipelineSettings>>& settings = State().settings;
    // Only the outer optional decides whether to load. Settings that were set to none, or a load
    // that found none, are kept as none and lead to the defaults.
    if (!settings) settings = Resources::Load<PipelineSettings>(DefaultSettingsName);
    return *settings;
}

void Pipeline::SetSettings(Ref<PipelineSettings> settings) {
    State().settings = settings;
}

float Pipeline::RenderScale() {
    return SettingsOrDefaults().RenderScale();
}

float Pipeline::DetailBias() {
    return SettingsOrDefaults().detailBias;
}

void Pipeline::RenderFrame() {
    CommandBuffer commands;
    const std::vector<Ref<Camera>>& cameras = BaseCamerasByDepth();
    // With no camera to clear the whole screen, the previous picture could show through.
    if (std::ranges::none_of(cameras, CoversScreen)) {
        commands.SetTarget({});
        commands.Clear(Color::Black());
    }
    for (const Ref<Camera>& camera : cameras) {
        // Listeners of an earlier camera may have destroyed or disabled this one after the list
        // was made.
        if (camera && camera->IsActiveAndEnabled()) Guarded([&] { RenderCamera(*camera); });
    }
    commands.SetTarget({});
    EmitGuarded(overScreen, commands);

    // Comes after all cameras, since each must find these drawables listed. What is added from
    // here on belongs to the next frame.
    HideOneFrameDrawables();
    Drawable::SettleVisibility();
}

// Takes a place on the stack as well, so it throws for a camera already being drawn or when
// nesting is too deep.
void Pipeline::RenderSingleCamera(Camera& camera, bool invertCulling) {
    const CameraInProgress progress(camera);
    CameraRenderer(camera, TargetOf(camera), SettingsOrDefaults(), progress.Workspace())
        .Render(invertCulling);
}

void Pipeline::RenderCamera(Camera& camera) {
    RenderWithNotices(camera, camera);
    // By index and up to the present length, because a listener may change the list.
    const size_t count = camera.overlays.size();
    // If there were two overlays and a listener adds a third, only two are drawn; if it removes
    // one, the loop ends sooner.
    for (size_t i = 0; i < std::min(count, camera.overlays.size()); ++i) {
        const Ref<Camera> overlay = camera.overlays[i];
        if (overlay && overlay->isOverlay && overlay->IsActiveAndEnabled())
            RenderWithNotices(*overlay, camera);
    }
}

void Pipeline::DrawOnce(const Drawing& drawing, const Placement& placement) {
    PipelineState& state = State();
    // Grows only when a frame needs more than any before it: after a frame with three drawings,
    // one with two reuses slots 0 and 1.
    if (state.oneFrameCount == state.oneFrameDrawables.size()) state.oneFrameDrawables.emplace_back();
    state.oneFrameDrawables[state.oneFrameCount++].Show(drawing, placement);
}

// The mesh must not be none, as its bounds are read at once. Each submesh takes a slot of its own,
// and all share the bounds of the whole mesh.
void Pipeline::DrawMeshOnce(Ref<Mesh> mesh, const Mat4& objectToWorld, Ref<Material> material, int layer) {
    const Placement placement{.bounds = mesh->LocalBounds().Transformed(objectToWorld), .layer = layer};
    for (int submesh = 0; submesh < mesh->SubmeshCount(); ++submesh) {
        DrawOnce({{.mesh = mesh, .material = material, .submesh = submesh}, objectToWorld}, placement);
    }
}

}  // namespace engine
