#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/ScreenScaler.h"

namespace lumora {

/// Brings something that was laid out for one screen size onto a screen of any shape.
class ScaleAdapter : public engine::UiComponent {
public:
    enum class Type { Width = 1, Height, WidthOrHeight };

    static void Describe(engine::TypeBuilder<ScaleAdapter>& type);

    float width = 720;  ///< The size that the screens are designed for.
    float height = 1440;
    engine::Ref<engine::RectTransform> rectTransform;

protected:
    void OnCreate() override;

    /// Scales the object so that `size` spans the screen along one axis, or covers it with `WidthOrHeight`.
    void ScaleToScreen(engine::Vec2 size, Type fit, const engine::Canvas& rootCanvas) const;
};

/// Has the scaler of its canvas follow the width or the height, once, when it is created. `WidthOrHeight`
/// takes the one at which the whole design is on the screen.
class UICanvasScaleAdapt : public ScaleAdapter {
public:
    static void Describe(engine::TypeBuilder<UICanvasScaleAdapt>& type);

    Type ScalerType = Type::Height;
    engine::Ref<engine::ScreenScaler> canvasScale;

    float GameScreenRatio() const { return width / height; }

protected:
    void OnCreate() override;
};

/// Gives a picture its own size and scales it to the screen, at its start.
class UIImageScaleAdapt : public ScaleAdapter {
public:
    static void Describe(engine::TypeBuilder<UIImageScaleAdapt>& type);

    engine::Ref<engine::Image> image;  ///< The object's own when none is set.
    Type type = Type::WidthOrHeight;

    void Reflash();

protected:
    void OnCreate() override;
    void OnStart() override { Reflash(); }
};

/// Scales a panel that has a graphic to the screen, at its start.
class UIRectScaleAdapt : public ScaleAdapter {
public:
    static void Describe(engine::TypeBuilder<UIRectScaleAdapt>& type);

    engine::Ref<engine::Graphic> graphic;
    Type type = Type::WidthOrHeight;

    void Reflash();

protected:
    void OnCreate() override;
    void OnStart() override { Reflash(); }
};

}  // namespace lumora
