/*
 * Scales UI objects to fit the screen whatever the canvas's scaler does. The canvas adapter sets
 * the scaler to follow either width or height. The image and rectangle adapters measure their
 * object in Reflash and call ScaleToScreen, which multiplies the fit by a factor that depends on
 * the side the scaler follows.
 */
#include "client/ui/adapters/ScaleAdapters.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/device/Screen.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Canvas.h"

namespace lumora {

using namespace engine;

namespace {

constexpr float MatchWidth = 0;
constexpr float MatchHeight = 1;
constexpr float ZeroScaleSquared = 1e-10f;

// For a size of 960 by 720 on a 1920 by 1080 screen the factors are 2 and 1.5. WidthOrHeight takes
// the larger, 2, so the object covers the screen in both directions and may overhang in one.
float FitFactor(Vec2 size, ScaleAdapter::Type fit) {
    const Vec2 factors = Screen::Size() / size;
    switch (fit) {
        case ScaleAdapter::Type::Width: return factors.x;
        case ScaleAdapter::Type::Height: return factors.y;
        case ScaleAdapter::Type::WidthOrHeight: return std::max(factors.x, factors.y);
    }
    return 1;
}

/// Undoes what the canvas's scaler does.
float Compensation(const Canvas& rootCanvas, Vec2 designSize) {
    const Ref<ScreenScaler> scaler = rootCanvas.Owner().GetComponent<ScreenScaler>();
    const Vec2 factors = designSize / Screen::Size();
    // With a design height of 720 on a screen 1080 high this gives about 0.67. A match between the
    // two ends, or no scaler, gives 1.
    if (scaler && scaler->match == MatchHeight) return factors.y;
    if (scaler && scaler->match == MatchWidth) return factors.x;
    return 1;
}

}  // namespace

void ScaleAdapter::Describe(TypeBuilder<ScaleAdapter>& type) {
    type.Base<UiComponent>()
        .Field("width", &ScaleAdapter::width, Stored | Scripted)
        .Field("height", &ScaleAdapter::height, Stored | Scripted)
        .Field("rectTransform", &ScaleAdapter::rectTransform, Stored | Scripted);
}

void ScaleAdapter::OnCreate() {
    rectTransform = GetRectTransform();
}

void ScaleAdapter::ScaleToScreen(Vec2 size, Type fit, const Canvas& rootCanvas) const {
    // A zero side would be divided by in FitFactor.
    if (size.x == 0 || size.y == 0) return;
    const Vec3 scale(FitFactor(size, fit) * Compensation(rootCanvas, {width, height}));
    // A design size left at 0 can make the factor 0; the object then keeps its scale instead of
    // vanishing.
    if (glm::dot(scale, scale) >= ZeroScaleSquared) GetTransform().SetLocalScale(scale);
}

void UICanvasScaleAdapt::Describe(TypeBuilder<UICanvasScaleAdapt>& type) {
    type.Base<ScaleAdapter>()
        .Field("ScalerType", &UICanvasScaleAdapt::ScalerType, Stored | Scripted)
        .Field("canvasScale", &UICanvasScaleAdapt::canvasScale, Scripted);
}

void UICanvasScaleAdapt::OnCreate() {
    ScaleAdapter::OnCreate();
    canvasScale = Owner().GetComponent<ScreenScaler>();
    if (!canvasScale) return;
    const bool screenIsWider = GameScreenRatio() < Screen::Size().x / Screen::Size().y;
    const bool followsHeight = ScalerType == Type::WidthOrHeight ? screenIsWider : ScalerType == Type::Height;
    canvasScale->matchMode = ScreenMatch::WidthOrHeight;
    // The match is set to exactly 0 or 1, which lets Compensation compare it for equality.
    canvasScale->match = followsHeight ? MatchHeight : MatchWidth;
}

void UIImageScaleAdapt::Describe(TypeBuilder<UIImageScaleAdapt>& type) {
    type.Base<ScaleAdapter>()
        .Field("image", &UIImageScaleAdapt::image, Stored)
        .Field("type", &UIImageScaleAdapt::type, Stored);
}

void UIImageScaleAdapt::Reflash() {
    if (!image || !image->RootCanvas()) return;
    // The native size is applied before the image is measured and scaled.
    image->SetNativeSize();
    ScaleToScreen(image->PreferredSize(), type, *image->RootCanvas());
}

void UIImageScaleAdapt::OnCreate() {
    ScaleAdapter::OnCreate();
    // An image that was already assigned is kept; the object's own is only the fallback.
    if (!image) image = Owner().GetComponent<Image>();
}

void UIRectScaleAdapt::Describe(TypeBuilder<UIRectScaleAdapt>& type) {
    type.Base<ScaleAdapter>().Field("type", &UIRectScaleAdapt::type, Stored);
}

void UIRectScaleAdapt::Reflash() {
    if (!graphic || !graphic->RootCanvas()) return;
    const Vec2 size = GetRectTransform().Size();
    Log::Info("[UIRectScaleAdapt Reflash]----tWidth:{} tHeight:{}", FormatFloat(size.x), FormatFloat(size.y));
    ScaleToScreen(size, type, *graphic->RootCanvas());
}

void UIRectScaleAdapt::OnCreate() {
    ScaleAdapter::OnCreate();
    graphic = Owner().GetComponent<Graphic>();
}

}  // namespace lumora
