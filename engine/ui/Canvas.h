#pragma once

#include <memory>

#include "engine/ui/UiComponent.h"

namespace engine {

class CanvasSheet;
class CommandBuffer;
class Graphic;
struct SheetState;

enum class CanvasMode {
    Overlay,  ///< Over everything that cameras draw. World x and y are screen pixels.
    Camera,   ///< Fills the view of `camera`, among its transparent objects. Without a camera: Overlay.
    World,    ///< Stays where its transform puts it.
};

/// Draws the graphics below it, in the order of the hierarchy and in as few draws as their overlaps allow.
///
/// The topmost canvas of a hierarchy is its root: only its mode, camera and scaler count. A canvas further
/// down hides what is below it while it is disabled, and with `overrideSorting` takes its own place in the
/// order of canvases, free of the masks above it. A root in which nothing changed costs nothing but its
/// draws.
class Canvas : public UiComponent {
public:
    /// How far in front of and behind an overlay canvas things are still drawn and hit.
    static constexpr float OverlayDepth = 10000;

    static void Describe(TypeBuilder<Canvas>& type);

    Canvas();
    ~Canvas() override;

    /// The topmost canvas at or above the object, enabled or not.
    static Ref<Canvas> RootOf(const SceneObject& object);

    /// Fits the canvases to the screen, works out pending layouts and rebuilds what changed. The frame loop
    /// calls it before drawing; call it to read sizes that depend on changes of this frame.
    static void UpdateAll();
    /// Draws the overlay canvases into the current target.
    static void PaintOverlays(CommandBuffer& commands);
    /// Fills `hits` with the graphics that take a pointer at that point, the topmost first.
    static void FindHits(Vec2 screenPoint, std::vector<Ref<Graphic>>& hits);

    CanvasMode mode = CanvasMode::Overlay;
    Ref<Camera> camera;
    float planeDistance = 100;  ///< From the camera.

    /// Canvases with a higher order are drawn later.
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }
    bool OverridesSorting() const { return overrideSorting; }
    void SetOverrideSorting(bool value) { ChangeCanvas(overrideSorting, value); }

    /// Whether its root lies over the screen.
    bool IsOverlay() const;
    /// The camera through which screen points reach it; none for an overlay.
    Ref<Camera> EventCamera() const;
    /// Screen pixels for each unit of a root canvas; 1 in the world.
    float ScaleFactor() const { return scaleFactor; }

    /// How often this root has put its picture together, and how many draws that picture takes.
    int RebuildCount() const { return rebuildCount; }
    int BatchCount() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

private:
    friend class RectTransform;

    struct Pose {
        Vec3 position;
        Quat rotation;
        float scale = 0;
        Vec2 size;

        bool operator==(const Pose&) const = default;
    };

    /// Those that have something on their own sheet, from the lowest to the topmost.
    static const std::vector<Canvas*>& InDrawingOrder();
    static void RebuildChanged();

    void MarkDirty() { dirty = true; }
    void StartOver();
    void FitToScreen();
    Pose WantedPose(Vec2 pixels) const;
    void ClearSheets();
    void Rebuild();
    void Collect(SceneObject& object, SheetState state);
    void CollectChildren(SceneObject& object, const SheetState& state);

    int sortingOrder = 0;
    bool overrideSorting = false;
    float scaleFactor = 1;

    std::unique_ptr<CanvasSheet> sheet;
    Ref<Canvas> root;
    std::vector<Ref<Canvas>> sheetOwners;  ///< Of a root: itself and those below that sort by themselves.
    Pose fittedPose;
    uint32_t fittedVersion = 0;
    bool dirty = true;
    int builtRevision = 0;
    int rebuildCount = 0;
};

}  // namespace engine
