/*
 * Works out each rectangle from its parent's and passes changes down the tree. The setters store
 * anchors, pivot, position or size delta and end in `Update`, which derives the local position and
 * the rectangle; if the rectangle changed, `AnnounceResize` updates the children, then tells the
 * components, the canvas and the layout. `shownOn` links an object to the canvas that drew it, and
 * has to be used for marking before it is cleared. The ray and screen queries read the finished
 * rectangle and change nothing.
 */
#include "engine/ui/RectTransform.h"

#include "engine/base/Error.h"
#include "engine/pipeline/Camera.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/Layout.h"

namespace engine {
namespace {

/// Keeps products of anchors and sizes finite, however deep the hierarchy.
constexpr float LargestLength = 1e12f;

Vec2 Bounded(Vec2 value) {
    return {Clamp(value.x, -LargestLength, LargestLength), Clamp(value.y, -LargestLength, LargestLength)};
}

Vec2 Checked(Vec2 value) {
    // Tested before clamping, which would turn an infinity into a huge but finite length.
    if (!IsFinite(Vec3(value, 0))) throw Error("a rectangle takes only finite numbers");
    return Bounded(value);
}

}  // namespace

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
    using Self = RectTransform;
    // Position and size come last, so that a copy has them exactly and not through the offsets.
    type.Base<Transform>()
        .Property("anchorMin", &Self::AnchorMin, &Self::SetAnchorMin, Stored | Scripted)
        .Property("anchorMax", &Self::AnchorMax, &Self::SetAnchorMax, Stored | Scripted)
        .Property("pivot", &Self::Pivot, &Self::SetPivot, Stored | Scripted)
        .Property("offsetMin", &Self::OffsetMin, &Self::SetOffsetMin, Stored | Scripted)
        .Property("offsetMax", &Self::OffsetMax, &Self::SetOffsetMax, Stored | Scripted)
        .Property("anchoredPosition", &Self::AnchoredPosition, &Self::SetAnchoredPosition, Stored | Scripted)
        .Property("sizeDelta", &Self::SizeDelta, &Self::SetSizeDelta, Stored | Scripted)
        .Property("anchoredPosition3D", &Self::AnchoredPosition3D, &Self::SetAnchoredPosition3D)
        .Property("rect", &Self::LocalRect)
        .Property("size", &Self::Size)
        .Method("FillParent", &Self::FillParent)
        .Method("WorldCorners", &Self::WorldCorners)
        .Method("ScreenToLocal", &Self::ScreenToLocal)
        .Method("ContainsScreenPoint", &Self::ContainsScreenPoint)
        .Method("RebuildLayout", &Layout::RebuildNow);
}

RectTransform* RectTransform::Of(const SceneObject& object) {
    return dynamic_cast<RectTransform*>(&object.GetTransform());
}

RectTransform& RectTransform::Require(const SceneObject& object) {
    if (RectTransform* found = Of(object)) return *found;
    throw Error("{} has no RectTransform", object.Path());
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    // Both values are checked before either is stored, so a throw leaves the old anchors as they
    // were.
    std::tie(anchorMin, anchorMax) = std::pair(Checked(min), Checked(max));
    Update();
}

void RectTransform::SetAnchoredPosition3D(Vec3 value) {
    // `Update` keeps the z it finds, so z is written through the base class and only x and y go by
    // way of the anchors.
    Transform::SetLocalPosition({Vec2(LocalPosition()), value.z});
    SetAnchoredPosition(Vec2(value));
}

void RectTransform::SetLocalPosition(Vec3 position) {
    // With the anchor point at x 50, a local x of 70 is stored as an anchored x of 20.
    SetAnchoredPosition3D(position - Vec3(AnchorPoint(ParentRect()), 0));
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    // Offsets of 10 and -20 give a size delta of -30, and with a pivot of 0.5 a position of 10 -
    // 15 = -5.
    sizeDelta = Checked(max) - Checked(min);
    anchoredPosition = Bounded(min + sizeDelta * pivot);
    Update();
}

void RectTransform::FillParent() {
    SetAnchors({0, 0}, {1, 1});
    SetOffsets({}, {});
}

void RectTransform::SetLength(int axis, float length) {
    Vec2 delta = sizeDelta;
    // The anchor span already supplies part of the length. For 300 in a parent 400 wide with
    // anchors at 0 and 0.5, the delta is 300 - 200 = 100.
    delta[axis] = length - (ParentRect().Size() * (anchorMax - anchorMin))[axis];
    SetSizeDelta(delta);
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const auto corner = [&](Vec2 share) { return PointToWorld(Vec3(rect.Min() + share * rect.Size(), 0)); };
    return {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
}

std::optional<Vec2> RectTransform::RayToLocal(const Ray& ray) const {
    // Solved from the x and y axes alone: the matrix of something flattened has no inverse.
    const Mat4& toWorld = LocalToWorld();
    // The unknowns are local x, local y and the distance along the ray: x and y times their axes,
    // minus distance times direction, equals the ray's origin minus the rectangle's. A determinant
    // of zero means the ray runs along the plane or an axis has collapsed.
    const glm::dmat3 system{Vec3(toWorld[0]), Vec3(toWorld[1]), -ray.direction};
    if (glm::determinant(system) == 0) return std::nullopt;
    const Vec3 solution(glm::inverse(system) * glm::dvec3(ray.origin - Vec3(toWorld[3])));
    // A negative z puts the plane behind the start of the ray, which counts as a miss.
    if (!IsFinite(solution) || solution.z < 0) return std::nullopt;
    return Vec2(solution);
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screenPoint, Ref<Camera> camera) const {
    return RayToLocal(ScreenRay(screenPoint, camera));
}

std::optional<Vec3> RectTransform::ScreenToWorld(Vec2 screenPoint, Ref<Camera> camera) const {
    const std::optional<Vec2> local = ScreenToLocal(screenPoint, camera);
    return local ? std::optional(PointToWorld(Vec3(*local, 0))) : std::nullopt;
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint, Ref<Camera> camera) const {
    const std::optional<Vec2> local = ScreenToLocal(screenPoint, camera);
    return local && rect.Contains(*local);
}

void RectTransform::MarkCanvasDirty() {
    // The nearest one that has been drawn knows its canvas; one that has just been added does not.
    for (Ref<SceneObject> object = Owner(); object; object = object->Parent()) {
        RectTransform* place = Of(*object);
        if (place && place->shownOn) return place->MarkShownCanvasDirty();
    }
}

void RectTransform::OnEnable() {
    MarkParentDirty();
}

void RectTransform::OnDisable() {
    // Marked first, while `shownOn` still leads to the canvas that has to drop this object.
    MarkParentDirty();
    shownOn = nullptr;
}

void RectTransform::OnParentChanged() {
    // The old canvas is marked and forgotten first, so that the search in `MarkParentDirty` climbs
    // through the new parent instead.
    MarkShownCanvasDirty();
    shownOn = nullptr;
    Update();
    MarkParentDirty();
}

void RectTransform::OnChildrenChanged() {
    MarkShownCanvasDirty();
    Layout::MarkDirty(*this);
}

void RectTransform::Change(Vec2& field, Vec2 value) {
    field = Checked(value);
    Update();
}

Rect RectTransform::ParentRect() const {
    const auto* parent = dynamic_cast<const RectTransform*>(Parent());
    return parent ? parent->rect : Rect{};
}

Vec2 RectTransform::AnchorPoint(const Rect& parentRect) const {
    // The pivot picks the point between the anchors. With anchors at 0 and 1, a pivot of 0.25 and
    // a parent running from -200 to 200, that is -100.
    return Bounded(parentRect.Min() + parentRect.Size() * Bounded(glm::mix(anchorMin, anchorMax, pivot)));
}

void RectTransform::Update() {
    const Rect parentRect = ParentRect();
    // The base version is named because the override in this class would lead back into `Update`.
    Transform::SetLocalPosition({AnchorPoint(parentRect) + anchoredPosition, LocalPosition().z});
    const Vec2 size = Bounded(parentRect.Size() * (anchorMax - anchorMin) + sizeDelta);
    // The pivot is the local origin, so a width of 200 with a pivot of 0.25 runs from -50 to 150.
    const Vec2 corner = Bounded(-pivot * size);
    const Rect updated{corner.x, corner.y, size.x, size.y};
    // A mere move leaves the rectangle equal and stops here, since children depend on the parent's
    // rectangle and not on its position.
    if (std::exchange(rect, updated) != updated) AnnounceResize();
}

void RectTransform::AnnounceResize() {
    // By index, because a member may add or disable components and children.
    for (int index = 0; index < Owner().ChildCount(); ++index) {
        // Children go first, so components on this object find the rectangles below already
        // updated when they hear of the resize.
        if (RectTransform* child = Of(Owner().Child(index))) child->Update();
    }
    for (size_t index = 0; index < members.size(); ++index) members[index]->OnRectChanged();
    MarkShownCanvasDirty();
    Layout::MarkDirty(*this);
}

void RectTransform::MarkShownCanvasDirty() {
    if (shownOn) shownOn->MarkDirty();
}

void RectTransform::MarkParentDirty() {
    MarkCanvasDirty();
    if (auto* parent = dynamic_cast<RectTransform*>(Parent())) Layout::MarkDirty(*parent);
}

Ray ScreenRay(Vec2 screenPoint, Ref<Camera> camera) {
    return camera ? camera->ScreenPointToRay(screenPoint) : Ray{Vec3(screenPoint, -Canvas::OverlayDepth)};
}

Vec2 WorldToScreen(Vec3 worldPoint, Ref<Camera> camera) {
    return Vec2(camera ? camera->WorldToScreenPoint(worldPoint) : worldPoint);
}

}  // namespace engine
