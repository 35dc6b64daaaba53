#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutRules.h"

namespace engine {

class Canvas;

/// The base of the components that live on a rectangle. Adding one gives the object a `RectTransform`.
/// A subclass that overrides `OnEnable` or `OnDisable` calls its base's.
class UiComponent : public Component {
public:
    /// A part of a `SizeWish` on which a component has no opinion.
    static constexpr float NoWish = -1;

    static void Describe(TypeBuilder<UiComponent>& type);

    RectTransform& GetRectTransform() const { return RectTransform::Require(Owner()); }
    /// The topmost canvas at or above the object; none when there is none.
    Ref<Canvas> RootCanvas() const;

    /// What it asks of a layout along an axis (0 is x, 1 is y). Among the components of one object, each part
    /// comes from those of the highest priority that have an opinion on it.
    virtual SizeWish LayoutWish(int /*axis*/) { return {NoWish, NoWish, NoWish}; }
    virtual int LayoutPriority() const { return 0; }

    /// Has the layout that this object takes part in worked out again before the next drawing.
    void MarkLayoutDirty();
    /// Has the canvas put its picture together again, as after a change of material or texture.
    void MarkCanvasDirty();

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// The size or the pivot of the rectangle has changed. Only while the component is active and enabled.
    virtual void OnRectChanged() {}

    /// Assigns, and tells whether that made a difference.
    template <class T>
    static bool Assign(T& field, const std::type_identity_t<T>& value) {
        if (field == value) return false;
        field = value;
        return true;
    }

    template <class T>
    void ChangeLayout(T& field, const std::type_identity_t<T>& value) {
        if (Assign(field, value)) MarkLayoutDirty();
    }

    template <class T>
    void ChangeCanvas(T& field, const std::type_identity_t<T>& value) {
        if (Assign(field, value)) MarkCanvasDirty();
    }

private:
    friend class RectTransform;
};

}  // namespace engine
