/*
 * Turns the graphics collected by a root canvas into one mesh split into batches, draws it and
 * finds the graphics under a point. The root calls Begin, adds graphics and masks in hierarchy
 * order, then calls Build; drawing and hit testing read what that leaves behind. Masks act in two
 * ways: a rectangular window that clips vertices, and a stencil depth that follows the mask's
 * shape. Windows and vertices are both in the root's local space.
 */
#include "engine/ui/CanvasSheet.h"

#include "engine/base/Log.h"
#include "engine/pipeline/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiMaterials.h"

namespace engine {
namespace {

// The box is aligned to the root's axes, so a turned mask gets a larger window: a square of side 2
// turned by 45 degrees gives one of about 2.83.
Rect ExtentIn(const Mat4& worldToRoot, const RectTransform& place) {
    Vec2 min(Infinity);
    Vec2 max(-Infinity);
    for (const Vec3& corner : place.WorldCorners()) {
        const Vec2 point(MultiplyPoint(worldToRoot, corner));
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromCorners(min, max);
}

Color32 Multiplied(Color32 color, Color32 factor) {
    // Adding 127 rounds to the nearest value, and a factor of 255 changes nothing: (200 * 255 +
    // 127) / 255 is 200.
    const auto times = [](int left, int right) { return static_cast<uint8_t>((left * right + 127) / 255); };
    return {times(color.r, factor.r), times(color.g, factor.g), times(color.b, factor.b),
            times(color.a, factor.a)};
}

void AppendVertices(MeshData& data, const UiMesh& source) {
    for (const UiVertex& vertex : source.vertices) {
        data.positions.push_back(vertex.position);
        data.colors.push_back(vertex.color);
        data.uv0.push_back(vertex.uv0);
        data.uv1.push_back(vertex.uv1);
    }
}

}  // namespace

void CanvasSheet::Clear() {
    elements.clear();
    // The batches keep their storage for the next build; a count of zero is what stops them from
    // being drawn.
    batchCount = 0;
}

void CanvasSheet::Begin(Canvas& rootCanvas) {
    Clear();
    root = rootCanvas;
    worldToRoot = rootCanvas.GetTransform().WorldToLocal();
}

void CanvasSheet::AddGraphic(Graphic& graphic, const SheetState& state, bool visible) {
    // Reading the place is also what makes the transform report its next move.
    graphic.GetTransform().Version();
    Element& element = elements.emplace_back(graphic, visible ? Role::Visible : Role::Hidden, state);
    // A graphic that ignores masks still keeps the alpha and hit taking of the groups around it.
    if (graphic.IsMaskable()) return;
    element.state.window.reset();
    element.state.stencilDepth = 0;
}

SheetState CanvasSheet::OpenMask(const RectTransform& place, Graphic* shape, const SheetState& outside) {
    SheetState inside = outside;
    const Rect extent = ExtentIn(worldToRoot, place);
    // Nested masks can only narrow the window.
    inside.window = outside.window ? Intersection(*outside.window, extent) : extent;
    // Without a shape the mask is its rectangle alone, and the stencil depth stays the same. With
    // one, the shape is drawn at the outer depth and what is inside lies one deeper.
    if (shape) {
        elements.emplace_back(shape, Role::OpensMask, outside);
        ++inside.stencilDepth;
    }
    return inside;
}

void CanvasSheet::CloseMask(Graphic* shape, const SheetState& outside) {
    if (shape) elements.emplace_back(shape, Role::ClosesMask, outside);
}

void CanvasSheet::Build() {
    if (!mesh) mesh = Create<Mesh>();
    MeshData& data = mesh->Edit();
    data.Clear();
    looks.clear();
    batcher.Clear();
    // By index and with a copy, because a graphic that asks for its atlas runs scripts, which may clear the
    // sheet.
    for (size_t index = 0; index < elements.size(); ++index) {
        const Element element = elements[index];
        // A graphic that fails is left out, and the others are still built.
        Guarded([&] {
            if (!PlaceMesh(element)) return;
            // Taken before the vertices are appended, since the graphic's own indices count from
            // 0. After 8 vertices, its indices 0, 1, 2 become 8, 9, 10.
            const auto firstVertex = static_cast<uint32_t>(data.positions.size());
            Batch& batch = BatchFor(element);
            for (uint32_t vertex : placed.indices) batch.indices.push_back(firstVertex + vertex);
            AppendVertices(data, placed);
        });
    }
    // Waits until all elements are in, because a later element may still join an early batch.
    // Batches of 12 and 6 indices become the runs {0, 12} and {12, 6} of one index list.
    for (Batch& batch : std::span(batches).first(batchCount)) {
        batch.run = {static_cast<int>(data.indices.size()), static_cast<int>(batch.indices.size())};
        data.indices.insert(data.indices.end(), batch.indices.begin(), batch.indices.end());
    }
}

// Leaves its result in `placed`, which BatchFor and AppendVertices then read. False means that
// there is nothing to draw.
bool CanvasSheet::PlaceMesh(const Element& element) {
    Graphic* graphic = element.graphic.Get();
    if (!graphic || element.role == Role::Hidden) return false;
    const bool isShape = element.role != Role::Visible;
    const Color32 tint = ToColor32(graphic->Tint() * Color::White().WithAlpha(element.state.alpha));
    // Skips the work of building an invisible mesh. A mask's shape goes on even when transparent,
    // because its stencil writes are still needed.
    if (tint.a == 0 && !isShape) return false;

    placed = graphic->BuiltMesh(root->ScaleFactor());
    const Mat4 toRoot = PlacementOf(*graphic);
    bool isSeen = isShape;
    for (UiVertex& vertex : placed.vertices) {
        vertex.position = MultiplyPoint(toRoot, vertex.position);
        vertex.color = Multiplied(vertex.color, tint);
        isSeen = isSeen || vertex.color.a > 0;
    }
    // Clipping comes after placement, because the window is in root space and not in that of the
    // graphic.
    if (element.state.window) ClipMesh(placed, *element.state.window);
    return isSeen && !placed.indices.empty() && element.graphic;
}

Mat4 CanvasSheet::PlacementOf(const Graphic& graphic) const {
    Mat4 toRoot = worldToRoot * graphic.GetTransform().LocalToWorld();
    if (graphic.SnapsToPixels() && root->mode != CanvasMode::World) {
        const Vec2 corner = root->GetRectTransform().LocalRect().Min();
        // Rounds the origin to whole pixels counted from the root's corner. With a scale factor of
        // 2, an origin 10.3 units away is at 20.6 pixels, goes to 21 and ends up at 10.5 units.
        // The mesh moves as a whole and keeps its shape.
        const Vec2 pixels = glm::round((Vec2(toRoot[3]) - corner) * root->ScaleFactor());
        toRoot[3] = Vec4(corner + pixels / root->ScaleFactor(), toRoot[3].z, 1);
    }
    return toRoot;
}

CanvasSheet::Batch& CanvasSheet::BatchFor(const Element& element) {
    Graphic& graphic = *element.graphic;
    // Holds whatever a single draw cannot vary: material, textures and, through role and depth,
    // the stencil state. Elements that differ in one of these cannot share a batch.
    const Look look{element.role == Role::Visible ? graphic.GetMaterial() : UiMaterials::MaskShape(),
                    graphic.MainTexture(), graphic.AlphaTexture(), element.role, element.state.stencilDepth};
    const size_t kind = std::ranges::find(looks, look) - looks.begin();
    if (kind == looks.size()) looks.push_back(look);

    const size_t index = batcher.Add(kind, placed.Extent());
    // An index past the count means a new batch. Its slot may be left over from an earlier build,
    // so the look and the indices are set anew.
    if (index >= batchCount) {
        batchCount = index + 1;
        if (batches.size() < batchCount) batches.resize(batchCount);
        batches[index].look = look;
        batches[index].indices.clear();
    }
    return batches[index];
}

RenderState CanvasSheet::StateFor(const Look& look) const {
    RenderState state{.cull = CullMode::Off, .depthWrite = false};
    // Overlays lie over everything, whatever depth the cameras have left behind.
    if (canvas.IsOverlay()) state.depthTest = Comparison::Always;
    const auto depth = static_cast<uint8_t>(look.stencilDepth);
    // An outermost mask at depth 0 raises the stencil from 0 to 1 where its shape lies, its
    // contents at depth 1 draw where it equals 1, and closing takes it from 1 back to 0. A mask
    // within it works the same way between 1 and 2.
    if (look.role == Role::OpensMask) {
        state.stencil = StencilState{Comparison::Equal, depth, StencilOperation::Increment};
    } else if (look.role == Role::ClosesMask) {
        state.stencil =
            StencilState{Comparison::Equal, static_cast<uint8_t>(depth + 1), StencilOperation::Decrement};
    } else if (depth > 0) {
        state.stencil = StencilState{Comparison::Equal, depth};
    }
    return state;
}

void CanvasSheet::Draw(CommandBuffer& commands) {
    static const ShaderName MainTexture = "_MainTex";
    static const ShaderName AlphaTexture = "_AlphaTex";
    if (!root) return;
    for (const Batch& batch : std::span(batches).first(batchCount)) {
        // Otherwise a batch without an alpha texture would inherit the one before it.
        properties.Clear();
        if (batch.look.texture) properties.SetTexture(MainTexture, batch.look.texture);
        if (batch.look.alphaTexture) properties.SetTexture(AlphaTexture, batch.look.alphaTexture);
        const RenderState state = StateFor(batch.look);
        commands.Draw({.mesh = mesh,
                       .material = batch.look.material ? batch.look.material : UiMaterials::Default(),
                       .properties = &properties,
                       .state = &state,
                       .indices = batch.run},
                      root->GetTransform().LocalToWorld());
    }
}

void CanvasSheet::AddHits(Vec2 screenPoint, std::vector<Ref<Graphic>>& hits) const {
    const Ref<Camera> camera = canvas.EventCamera();
    const Ray ray = ScreenRay(screenPoint, camera);
    for (const Element& element : elements) {
        Graphic* graphic = element.graphic.Get();
        // The shape of a mask was also added as a graphic of its own, so counting these entries
        // would report it up to three times.
        const bool isShape = element.role == Role::OpensMask || element.role == Role::ClosesMask;
        if (!graphic || isShape || !element.state.takesHits || !graphic->receivesHits) continue;

        const RectTransform& place = graphic->GetRectTransform();
        const std::optional<Vec2> local = place.RayToLocal(ray);
        if (!local || !place.LocalRect().Contains(*local)) continue;
        // The point goes through world space into the root's, where the window is measured.
        const Vec2 onRoot(MultiplyPoint(worldToRoot, place.PointToWorld(Vec3(*local, 0))));
        if (element.state.window && !element.state.window->Contains(onRoot)) continue;
        if (graphic->IsHitAt(screenPoint, camera)) hits.push_back(graphic);
    }
}

Placement CanvasSheet::GetPlacement() const {
    Placement placement{.layer = canvas.Owner().Layer(),
                        .sortingOrder = canvas.SortingOrder(),
                        .shadowCasting = ShadowCasting::Off,
                        .receivesShadows = false};
    // A sheet that no root has filled or built has no bounds to give.
    if (!root || !mesh) return placement;
    // The sheets of a screen canvas share their bounds, so that distance never decides between them.
    const Rect& screen = root->GetRectTransform().LocalRect();
    const Bounds local = root->mode == CanvasMode::World
                             ? mesh->LocalBounds()
                             : Bounds::FromCorners({screen.Min(), 0}, {screen.Max(), 0});
    placement.bounds = local.Transformed(root->GetTransform().LocalToWorld());
    return placement;
}

void CanvasSheet::AddDrawings(const Camera& camera, std::vector<Drawing>& drawings) {
    // Overlays are left to Canvas::PaintOverlays and would otherwise be drawn twice.
    if (batchCount == 0 || !root || canvas.IsOverlay()) return;
    // A world canvas shows up for whichever camera asks; one in camera mode shows up for its own
    // camera alone.
    if (root->mode == CanvasMode::World || root->camera.Get() == &camera)
        drawings.push_back({.painter = this});
}

}  // namespace engine
