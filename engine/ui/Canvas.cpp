/*
 * Fits root canvases to their screen or camera view, runs pending layouts and rebuilds the
 * pictures that changed. A rebuild walks the hierarchy below a root and hands its graphics to the
 * sheets of the canvases that sort by themselves, which then build their meshes. Painting and hit
 * testing go through those sheets in one shared order. Fitting has to come before rebuilding,
 * because it settles the root and the scale factor that the rebuild reads.
 */
#include "engine/ui/Canvas.h"

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/device/Screen.h"
#include "engine/pipeline/Camera.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/AssetRevision.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSheet.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScreenScaler.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/Font.h"

namespace engine {
namespace {

/// Building text may rearrange a font's atlas, which sends the text built before it round again.
constexpr int MostRebuildRounds = 4;

// The pointers own nothing: OnEnable adds a canvas and OnDisable erases it. The sorted list is
// working storage that InDrawingOrder fills anew on each call.
struct CanvasList {
    std::vector<Canvas*> enabled;
    std::vector<Canvas*> sorted;
    bool updating = false;
};

CanvasList& Canvases() {
    return Immortal<CanvasList>();
}

/// Orders canvases as they end up on the screen.
auto DrawingRank(const Canvas& canvas) {
    const Ref<Camera> camera = canvas.EventCamera();
    // Earlier members outweigh later ones: an overlay with sorting order 0 still comes after a
    // camera canvas with order 50. An overlay has no event camera, so its camera members are false
    // and 0.
    return std::tuple(canvas.IsOverlay(), camera && camera->isOverlay, camera ? camera->depth : 0,
                      canvas.SortingOrder());
}

// The orthographic size is half the height, hence the doubling, and distance plays no part there.
// In perspective, a field of view of 60 degrees at distance 100 gives 2 * 100 * tan(30°), about
// 115.5.
float ViewHeightAt(const Camera& camera, float distance) {
    return 2 * (camera.orthographic ? camera.orthographicSize
                                    : distance * std::tan(glm::radians(camera.fieldOfView / 2)));
}

}  // namespace

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Base<UiComponent>()
        .Field("mode", &Canvas::mode, Stored | Scripted)
        .Field("camera", &Canvas::camera, Stored | Scripted)
        .Field("planeDistance", &Canvas::planeDistance, Stored | Scripted)
        .Property("sortingOrder", &Canvas::SortingOrder, &Canvas::SetSortingOrder, Stored | Scripted)
        .Property("overrideSorting", &Canvas::OverridesSorting, &Canvas::SetOverrideSorting,
                  Stored | Scripted)
        .Property("eventCamera", &Canvas::EventCamera)
        .Property("scaleFactor", &Canvas::ScaleFactor)
        .Property("batchCount", &Canvas::BatchCount)
        .StaticMethod("UpdateAll", &Canvas::UpdateAll);
}

Canvas::Canvas() : sheet(std::make_unique<CanvasSheet>(*this)) {}

// Defined here because the header only declares CanvasSheet, and the unique_ptr needs the whole
// type to delete it.
Canvas::~Canvas() = default;

Ref<Canvas> Canvas::RootOf(const SceneObject& object) {
    Ref<Canvas> topmost;
    // Does not stop at the first canvas found: a higher one replaces it, up to the top. The result
    // is null when there is none.
    for (Ref<SceneObject> above = object; above; above = above->Parent()) {
        if (Canvas* canvas = above->FindComponent<Canvas>()) topmost = canvas;
    }
    return topmost;
}

void Canvas::UpdateAll() {
    CanvasList& list = Canvases();
    // A call made from within an update, for example by a component that wants sizes, returns at
    // once instead of starting a second pass over the same lists.
    if (std::exchange(list.updating, true)) return;
    // By index here and below, because the components that are called may enable and disable canvases.
    for (size_t index = 0; index < list.enabled.size(); ++index)
        Guarded([&] { list.enabled[index]->FitToScreen(); });
    Layout::RebuildDirty();
    for (int round = 0; round < MostRebuildRounds; ++round) {
        const int revision = AssetRevision::Current();
        RebuildChanged();
        Guarded([&] { Font::UploadAll(round == 0); });
        // Ends as soon as a round leaves the revision alone. If text on canvas B moves it from 7
        // to 8, canvas A, built at 7, is stale and is built again in the next round. Staleness
        // left after the last round is picked up by the next UpdateAll.
        if (AssetRevision::Current() == revision) break;
    }
    list.updating = false;
}

void Canvas::RebuildChanged() {
    const std::vector<Canvas*>& enabled = Canvases().enabled;
    for (size_t index = 0; index < enabled.size(); ++index) {
        Canvas& canvas = *enabled[index];
        const bool changed = canvas.dirty || canvas.builtRevision != AssetRevision::Current();
        // A canvas below another is never rebuilt by itself; its root's rebuild fills its sheet.
        if (changed && canvas.root.Get() == &canvas) Guarded([&] { canvas.Rebuild(); });
    }
}

// The returned list is shared and refilled by the next call, so do not keep it across one.
const std::vector<Canvas*>& Canvas::InDrawingOrder() {
    std::vector<Canvas*>& sorted = Canvases().sorted;
    sorted.clear();
    const auto isLower = [](const Canvas* left, const Canvas* right) {
        return DrawingRank(*left) < DrawingRank(*right);
    };
    for (Canvas* canvas : Canvases().enabled) {
        if (canvas->sheet->IsEmpty()) continue;
        // Goes in before the first canvas that ranks strictly higher, so canvases of equal rank
        // keep the order in which they were enabled.
        sorted.insert(
            std::ranges::find_if(sorted, [&](const Canvas* other) { return isLower(canvas, other); }),
            canvas);
    }
    return sorted;
}

void Canvas::PaintOverlays(CommandBuffer& commands) {
    bool isPrepared = false;
    for (Canvas* canvas : InDrawingOrder()) {
        if (!canvas->IsOverlay()) continue;
        // The clear and the projection are issued at the first overlay found, so without overlays
        // the commands stay untouched.
        if (!std::exchange(isPrepared, true)) {
            const Vec2 size = Screen::Size();
            commands.Clear(std::nullopt);
            commands.SetViewProjection(Mat4(1),
                                       glm::ortho(0.0f, size.x, 0.0f, size.y, -OverlayDepth, OverlayDepth));
        }
        canvas->sheet->Draw(commands);
    }
}

void Canvas::FindHits(Vec2 screenPoint, std::vector<Ref<Graphic>>& hits) {
    // Brings layout and sheets up to date first, so that the point is tested against this frame's
    // changes.
    UpdateAll();
    hits.clear();
    for (const Canvas* canvas : InDrawingOrder()) {
        if (canvas->IsOverlay() || canvas->EventCamera()) canvas->sheet->AddHits(screenPoint, hits);
    }
    // Hits were gathered in drawing order, within a sheet and from sheet to sheet, so turning the
    // whole list round puts the topmost first.
    std::ranges::reverse(hits);
}

bool Canvas::IsOverlay() const {
    // Before the first fit there is no root yet, and the canvas then answers for itself.
    const Canvas& top = root ? *root : *this;
    return top.mode == CanvasMode::Overlay || (top.mode == CanvasMode::Camera && !top.camera);
}

Ref<Camera> Canvas::EventCamera() const {
    const Canvas& top = root ? *root : *this;
    if (IsOverlay()) return {};
    // The fallback serves world canvases, since one in camera mode without a camera has already
    // returned as an overlay.
    return top.camera ? top.camera : Camera::Main();
}

int Canvas::BatchCount() const {
    return sheet->BatchCount();
}

void Canvas::OnEnable() {
    UiComponent::OnEnable();
    Canvases().enabled.push_back(this);
    sheet->SetShown(true);
    // Fits at once, so that the size is right before the next UpdateAll.
    OnParentChanged();
}

void Canvas::OnDisable() {
    UiComponent::OnDisable();
    std::erase(Canvases().enabled, this);
    sheet->SetShown(false);
    ClearSheets();
}

void Canvas::OnParentChanged() {
    StartOver();
    if (IsActiveAndEnabled()) FitToScreen();
}

void Canvas::StartOver() {
    ClearSheets();
    dirty = true;
}

void Canvas::FitToScreen() {
    // A new root means that the picture put together under the old arrangement no longer holds.
    if (Assign(root, RootCanvas())) StartOver();
    if (root.Get() != this) return;

    const Vec2 pixels =
        IsOverlay() || !camera ? Screen::Size() : Vec2(camera->PixelWidth(), camera->PixelHeight());
    const auto* scaler = Owner().FindComponent<ScreenScaler>();
    const bool isScaled = mode != CanvasMode::World && scaler && scaler->IsEnabled();
    // Must be settled before WantedPose, which divides by it.
    if (Assign(scaleFactor, isScaled ? scaler->ScaleFor(pixels) : 1)) dirty = true;
    if (mode == CanvasMode::World) return;

    RectTransform& place = GetRectTransform();
    // Writes nothing while the wanted pose is the same and the transform is as the last fit left
    // it. A change from outside shows in the version or the size and is overwritten.
    if (!Assign(fittedPose, WantedPose(pixels)) && place.Version() == fittedVersion &&
        place.SizeDelta() == fittedPose.size)
        return;
    place.SetPivot({0.5f, 0.5f});
    place.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    place.SetSizeDelta(fittedPose.size);
    place.SetPosition(fittedPose.position);
    place.SetRotation(fittedPose.rotation);
    place.SetLocalScale(Vec3(fittedPose.scale));
    // Read after the writes above, which would otherwise look like a change from outside and cause
    // a new fit every time.
    fittedVersion = place.Version();
}

Canvas::Pose Canvas::WantedPose(Vec2 pixels) const {
    const Vec2 size = pixels / scaleFactor;
    // For 1920 by 1080 pixels and a factor of 2, the size is 960 by 540, centred at (960, 540) and
    // scaled by 2, which covers the screen exactly.
    if (IsOverlay()) return {Vec3(pixels / 2.0f, 0), Quat(), scaleFactor, size};
    // The camera is set here: FitToScreen has returned for world mode, and camera mode without one
    // counts as an overlay.
    const Transform& eye = camera->GetTransform();
    return {eye.Position() + eye.Forward() * planeDistance, eye.Rotation(),
            ViewHeightAt(*camera, planeDistance) / size.y, size};
}

void Canvas::ClearSheets() {
    for (const Ref<Canvas>& owner : sheetOwners) {
        // A canvas that has since moved may already be filled by another root, whose picture must
        // stay.
        if (owner && owner->sheet->Root() == this) owner->sheet->Clear();
    }
    sheetOwners.clear();
}

void Canvas::Rebuild() {
    // Cleared before the work, so that a change made during the rebuild marks the canvas again.
    // The revision is likewise taken beforehand, so an atlas that moves meanwhile leaves this
    // picture stale.
    dirty = false;
    builtRevision = AssetRevision::Current();
    ++rebuildCount;
    ClearSheets();
    Collect(Owner(), {});
    for (size_t index = 0; index < sheetOwners.size(); ++index) {
        if (sheetOwners[index]) sheetOwners[index]->sheet->Build();
    }
}

void Canvas::Collect(SceneObject& object, SheetState state) {
    RectTransform* place = RectTransform::Of(object);
    if (!place) return CollectChildren(object, state);
    place->shownOn = this;

    if (Canvas* canvas = object.FindComponent<Canvas>()) {
        if (!canvas->IsActiveAndEnabled()) return;
        // The new state carries over only alpha and hit taking; windows and stencil depth start
        // afresh. A canvas that does not override sorting keeps adding to the sheet above it.
        if (canvas == this || canvas->overrideSorting) {
            sheetOwners.push_back(canvas);
            canvas->sheet->Begin(*this);
            state = {.sheet = canvas->sheet.get(), .alpha = state.alpha, .takesHits = state.takesHits};
        }
    }
    if (!state.sheet) return;
    if (const auto* group = place->FindMember<CanvasGroup>()) {
        // Two nested groups of alpha 0.5 give 0.25. Once a group refuses hits, no group below can
        // allow them again.
        state.alpha *= group->Alpha();
        state.takesHits = state.takesHits && group->TakesHits();
    }

    Graphic* graphic = place->FindMember<Graphic>();
    const Mask* mask = place->FindMember<Mask>();
    // A graphic that its mask does not show is still added, as hidden, so that it can take hits.
    if (graphic) state.sheet->AddGraphic(*graphic, state, !mask || mask->ShowsGraphic());
    if (!mask) return CollectChildren(object, state);

    const SheetState inside = state.sheet->OpenMask(*place, graphic, state);
    CollectChildren(object, inside);
    // Closes with the same outer state that opened the mask, after everything inside it, so that
    // the stencil returns to its former depth.
    state.sheet->CloseMask(graphic, state);
}

void Canvas::CollectChildren(SceneObject& object, const SheetState& state) {
    for (SceneObject* child : object.Children()) {
        if (child->IsActiveSelf()) Collect(*child, state);
    }
}

}  // namespace engine
