#pragma once

#include <optional>
#include <vector>

#include "engine/pipeline/Drawable.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/geometry/Batcher.h"

namespace engine {

class CanvasSheet;

/// What an object inherits from the canvases, groups and masks above it.
struct SheetState {
    CanvasSheet* sheet = nullptr;
    float alpha = 1;
    bool takesHits = true;
    std::optional<Rect> window;  ///< In the root canvas's space.
    int stencilDepth = 0;
};

/// The picture of one canvas: its graphics in drawing order, merged into one mesh in the root canvas's space.
/// Filling it calls no other component, so the hierarchy holds still; `Build` then asks for the meshes.
class CanvasSheet final : public Drawable, public Painter {
public:
    explicit CanvasSheet(Canvas& canvas) : canvas(canvas) {}
    ~CanvasSheet() override { DestroyIfAlive(mesh); }

    void SetShown(bool shown) { SetListed(shown); }
    bool IsEmpty() const { return elements.empty(); }
    int BatchCount() const { return static_cast<int>(batchCount); }
    /// The canvas that filled it last.
    Canvas* Root() const { return root.Get(); }

    void Clear();
    void Begin(Canvas& rootCanvas);
    void AddGraphic(Graphic& graphic, const SheetState& state, bool visible);
    /// Gives the state for what lies inside. `shape` is null for a plain rectangle.
    SheetState OpenMask(const RectTransform& place, Graphic* shape, const SheetState& outside);
    void CloseMask(Graphic* shape, const SheetState& outside);
    void Build();

    void Draw(CommandBuffer& commands);
    /// Appends the graphics at that point, the lowest first.
    void AddHits(Vec2 screenPoint, std::vector<Ref<Graphic>>& hits) const;

    Placement GetPlacement() const override;
    void AddDrawings(const Camera& camera, std::vector<Drawing>& drawings) override;
    void Paint(CommandBuffer& commands, const Camera& /*camera*/) override { Draw(commands); }

private:
    enum class Role { Visible, Hidden, OpensMask, ClosesMask };

    struct Element {
        Ref<Graphic> graphic;
        Role role = Role::Visible;
        SheetState state;
    };

    /// All that two elements must share to be drawn together.
    struct Look {
        Ref<Material> material;
        Ref<Texture> texture;
        Ref<Texture> alphaTexture;
        Role role = Role::Visible;
        int stencilDepth = 0;

        bool operator==(const Look&) const = default;
    };

    struct Batch {
        Look look;
        std::vector<uint32_t> indices;
        Submesh run;
    };

    bool PlaceMesh(const Element& element);
    Mat4 PlacementOf(const Graphic& graphic) const;
    Batch& BatchFor(const Element& element);
    RenderState StateFor(const Look& look) const;

    Canvas& canvas;
    Ref<Canvas> root;
    Mat4 worldToRoot{1};
    std::vector<Element> elements;
    Ref<Mesh> mesh;

    // All of these keep their memory from one build to the next.
    std::vector<Batch> batches;
    size_t batchCount = 0;
    std::vector<Look> looks;
    Batcher batcher;
    UiMesh placed;
    PropertyBlock properties;
};

}  // namespace engine
