#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

class Camera;
class Canvas;
class UiComponent;

/// A transform with a rectangle that hangs on its parent's rectangle. The anchors are two points of the
/// parent, from 0 to 1; the size is that of the span between them plus `SizeDelta`, and the pivot, which is
/// the local origin, lies `AnchoredPosition` from its like point in that span. Changes take effect at once,
/// all the way down.
class RectTransform : public Transform {
public:
    static void Describe(TypeBuilder<RectTransform>& type);

    /// Null when the object has a plain transform.
    static RectTransform* Of(const SceneObject& object);
    /// Throws when it has.
    static RectTransform& Require(const SceneObject& object);

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetAnchorMin(Vec2 value) { Change(anchorMin, value); }
    void SetAnchorMax(Vec2 value) { Change(anchorMax, value); }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 value) { Change(pivot, value); }
    void SetAnchoredPosition(Vec2 value) { Change(anchoredPosition, value); }
    void SetSizeDelta(Vec2 value) { Change(sizeDelta, value); }

    /// With the local z.
    Vec3 AnchoredPosition3D() const { return {anchoredPosition, LocalPosition().z}; }
    void SetAnchoredPosition3D(Vec3 value);
    void SetLocalPosition(Vec3 position) override;

    /// From the lower left anchor to the lower left corner, and from the upper right one to that corner.
    Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return anchoredPosition + sizeDelta * (1.0f - pivot); }
    void SetOffsetMin(Vec2 value) { SetOffsets(value, OffsetMax()); }
    void SetOffsetMax(Vec2 value) { SetOffsets(OffsetMin(), value); }
    void SetOffsets(Vec2 min, Vec2 max);
    /// Anchors it to the whole parent, with no offsets.
    void FillParent();

    /// In its own space.
    const Rect& LocalRect() const { return rect; }
    Vec2 Size() const { return rect.Size(); }
    /// Gives it that length along an axis (0 is x, 1 is y), whatever the anchors.
    void SetLength(int axis, float length);
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;

    /// Where a ray meets the rectangle's plane, in its own space. This also works at a z scale of 0.
    std::optional<Vec2> RayToLocal(const Ray& ray) const;
    /// A screen point seen through `camera`, which is none for a canvas that lies over the screen.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint, Ref<Camera> camera) const;
    std::optional<Vec3> ScreenToWorld(Vec2 screenPoint, Ref<Camera> camera) const;
    bool ContainsScreenPoint(Vec2 screenPoint, Ref<Camera> camera) const;

    /// The UI components of this object that are active and enabled. Valid until one of them changes state.
    std::span<UiComponent* const> Members() const { return members; }
    /// The first of them that is a `T`; null when there is none.
    template <class T>
    T* FindMember() const;

    /// Has the canvas put its picture together again before the next drawing.
    void MarkCanvasDirty();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override { MarkShownCanvasDirty(); }
    void OnParentChanged() override;
    void OnChildrenChanged() override;

private:
    friend class Canvas;
    friend class Layout;
    friend class UiComponent;

    void Change(Vec2& field, Vec2 value);
    Rect ParentRect() const;
    Vec2 AnchorPoint(const Rect& parentRect) const;
    void Update();
    void AnnounceResize();
    void MarkShownCanvasDirty();
    void MarkParentDirty();

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};
    Rect rect;
    std::vector<UiComponent*> members;
    Ref<Canvas> shownOn;  ///< The root canvas that last drew it.
    bool awaitsLayout = false;
};

/// The ray through a screen point. Without a camera, the world's x and y are the screen's.
Ray ScreenRay(Vec2 screenPoint, Ref<Camera> camera);
Vec2 WorldToScreen(Vec3 worldPoint, Ref<Camera> camera);

template <class T>
T* RectTransform::FindMember() const {
    for (UiComponent* member : members) {
        if (T* match = dynamic_cast<T*>(member)) return match;
    }
    return nullptr;
}

}  // namespace engine
