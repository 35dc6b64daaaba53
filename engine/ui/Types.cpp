/*
 * Registers the toolkit's enums, types, asset kinds and shaders, and hooks its work into the
 * frame. RegisterUiTypes is the one way in: it runs the pipeline's registration, then the helper
 * for each group of types, and connects the handlers last. A static flag makes later calls do
 * nothing. Within the groups, types come after those that they build on, and enums before the
 * types that use them.
 */
#include "engine/ui/Types.h"

#include "engine/pipeline/Pipeline.h"
#include "engine/pipeline/Types.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/HeldAssets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScreenScaler.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiAssetKinds.h"
#include "engine/ui/UiMaterials.h"
#include "engine/ui/VertexEffect.h"
#include "engine/ui/WorldText.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/DropDown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollArea.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayoutGroup.h"

namespace engine {
namespace {

// ScreenMatch comes before ScreenScaler, which has a field of that type, and RectTransform before
// UiComponent, which requires it. ScreenScaler derives from UiComponent and so follows it.
void RegisterCanvases() {
    RegisterEnum<CanvasMode>(
        "Engine.CanvasMode",
        {{"Overlay", CanvasMode::Overlay}, {"Camera", CanvasMode::Camera}, {"World", CanvasMode::World}});
    // The names are written out by hand, so a new enumerator of ScreenMatch needs a pair of its
    // own here. The same goes for the other enums below.
    RegisterEnum<ScreenMatch>("Engine.ScreenMatch", {{"WidthOrHeight", ScreenMatch::WidthOrHeight},
                                                     {"Expand", ScreenMatch::Expand},
                                                     {"Shrink", ScreenMatch::Shrink}});
    RegisterType<RectTransform>("Engine.RectTransform");
    RegisterType<UiComponent>("Engine.UiComponent");
    RegisterType<Canvas>("Engine.Canvas");
    RegisterType<ScreenScaler>("Engine.ScreenScaler");
    RegisterType<CanvasGroup>("Engine.CanvasGroup");
    RegisterType<Mask>("Engine.Mask");
}

void DescribeVertex(TypeBuilder<UiVertex>& type) {
    // These fields are Scripted but not Stored, unlike those of a Sprite: scripts may work with
    // vertices, but they are not marked for storage.
    type.Field("position", &UiVertex::position, Scripted)
        .Field("color", &UiVertex::color, Scripted)
        .Field("uv0", &UiVertex::uv0, Scripted)
        .Field("uv1", &UiVertex::uv1, Scripted);
}

/// Scripts see whole triangles only, so no index can point past the vertices.
void DescribeMesh(TypeBuilder<UiMesh>& type) {
    // The script's whole list replaces the stream in one call. It has a vertex for each corner of
    // each triangle, so a quad takes six vertices, not four.
    const auto setTriangles = [](UiMesh& mesh, const std::vector<UiVertex>& stream) {
        mesh.SetTriangleStream(stream);
    };
    type.Constructor<>().Property("triangleStream", &UiMesh::TriangleStream, setTriangles);
}

void RegisterImages() {
    // The vertex goes before the mesh, whose triangle stream is a list of them. DescribeVertex and
    // DescribeMesh are passed in here, where the types below bring a Describe of their own or
    // inherit one.
    RegisterType<UiVertex>("Engine.UiVertex", DescribeVertex);
    RegisterType<UiMesh>("Engine.UiMesh", DescribeMesh);
    RegisterEnum<ImageType>("Engine.ImageType", {{"Simple", ImageType::Simple},
                                                 {"Sliced", ImageType::Sliced},
                                                 {"Tiled", ImageType::Tiled},
                                                 {"Filled", ImageType::Filled}});
    RegisterEnum<FillMethod>("Engine.FillMethod", {{"Horizontal", FillMethod::Horizontal},
                                                   {"Vertical", FillMethod::Vertical},
                                                   {"Radial90", FillMethod::Radial90},
                                                   {"Radial180", FillMethod::Radial180},
                                                   {"Radial360", FillMethod::Radial360}});
    // An atlas holds references to sprites, so Sprite is registered before SpriteAtlas.
    RegisterType<Sprite>("Engine.Sprite");
    RegisterType<SpriteAtlas>("Engine.SpriteAtlas");
    // Graphic is also the base of TextLabel, which is why this group has to stay ahead of
    // RegisterText.
    RegisterType<Graphic>("Engine.Graphic");
    RegisterType<Image>("Engine.Image");
    RegisterType<RawImage>("Engine.RawImage");
    RegisterType<VertexEffect>("Engine.VertexEffect");
    RegisterType<ShadowEffect>("Engine.ShadowEffect");
    RegisterType<OutlineEffect>("Engine.OutlineEffect");
}

void RegisterText() {
    // TextLabel has properties of the four enums in this group, so all of them are registered
    // before it.
    RegisterEnum<Alignment>("Engine.Alignment", {{"UpperLeft", Alignment::UpperLeft},
                                                 {"UpperCenter", Alignment::UpperCenter},
                                                 {"UpperRight", Alignment::UpperRight},
                                                 {"MiddleLeft", Alignment::MiddleLeft},
                                                 {"MiddleCenter", Alignment::MiddleCenter},
                                                 {"MiddleRight", Alignment::MiddleRight},
                                                 {"LowerLeft", Alignment::LowerLeft},
                                                 {"LowerCenter", Alignment::LowerCenter},
                                                 {"LowerRight", Alignment::LowerRight}});
    RegisterEnum<FontStyle>("Engine.FontStyle", {{"Normal", FontStyle::Normal},
                                                 {"Bold", FontStyle::Bold},
                                                 {"Italic", FontStyle::Italic},
                                                 {"BoldAndItalic", FontStyle::BoldAndItalic}});
    RegisterEnum<HorizontalOverflow>(
        "Engine.HorizontalOverflow",
        {{"Wrap", HorizontalOverflow::Wrap}, {"Overflow", HorizontalOverflow::Overflow}});
    RegisterEnum<VerticalOverflow>("Engine.VerticalOverflow", {{"Truncate", VerticalOverflow::Truncate},
                                                               {"Overflow", VerticalOverflow::Overflow}});
    // The font property of TextLabel refers to a Font, and DistanceFieldLabel names TextLabel as
    // its base, so these three keep this order.
    RegisterType<Font>("Engine.Font");
    RegisterType<TextLabel>("Engine.TextLabel");
    RegisterType<DistanceFieldLabel>("Engine.DistanceFieldLabel");
    RegisterType<WorldText>("Engine.WorldText");
}

// Registers the layout types, with the enum first. A new kind of layout belongs after the type
// that it derives from.
void RegisterLayout() {
    RegisterEnum<FitMode>(
        "Engine.FitMode",
        {{"Free", FitMode::Free}, {"MinSize", FitMode::MinSize}, {"PreferredSize", FitMode::PreferredSize}});
    RegisterType<Padding>("Engine.Padding");
    RegisterType<LayoutElement>("Engine.LayoutElement");
    RegisterType<LayoutDriver>("Engine.LayoutDriver");
    RegisterType<ContentSizeFitter>("Engine.ContentSizeFitter");
    RegisterType<LayoutGroup>("Engine.LayoutGroup");
    RegisterType<LinearLayoutGroup>("Engine.LinearLayoutGroup");
    RegisterType<HorizontalLayoutGroup>("Engine.HorizontalLayoutGroup");
    RegisterType<VerticalLayoutGroup>("Engine.VerticalLayoutGroup");
    RegisterType<GridLayoutGroup>("Engine.GridLayoutGroup");
}

// Registers the enums of the controls, then the event types, then the controls themselves.
void RegisterControls() {
    RegisterEnum<Transition>("Engine.Transition", {{"None", Transition::None}, {"Tint", Transition::Tint}});
    RegisterEnum<SliderDirection>("Engine.SliderDirection", {{"LeftToRight", SliderDirection::LeftToRight},
                                                             {"RightToLeft", SliderDirection::RightToLeft},
                                                             {"BottomToTop", SliderDirection::BottomToTop},
                                                             {"TopToBottom", SliderDirection::TopToBottom}});
    RegisterEnum<ScrollLimit>(
        "Engine.ScrollLimit",
        {{"None", ScrollLimit::None}, {"Elastic", ScrollLimit::Elastic}, {"Clamped", ScrollLimit::Clamped}});
    RegisterEnum<InputContent>("Engine.InputContent", {{"Text", InputContent::Text},
                                                       {"Integer", InputContent::Integer},
                                                       {"Password", InputContent::Password}});
    // StoredCall is the one type in this group that is registered as hidden; the others go through
    // RegisterType.
    RegisterHiddenType<StoredCall>("Engine.StoredCall");
    RegisterType<PointerEvent>("Engine.PointerEvent");
    RegisterType<EventSystem>("Engine.EventSystem");
    RegisterType<Control>("Engine.Control");
    RegisterType<Button>("Engine.Button");
    RegisterType<Toggle>("Engine.Toggle");
    RegisterType<ToggleGroup>("Engine.ToggleGroup");
    RegisterType<Slider>("Engine.Slider");
    RegisterType<ScrollArea>("Engine.ScrollArea");
    RegisterType<InputField>("Engine.InputField");
    RegisterType<DropDown>("Engine.DropDown");
}

}  // namespace

// Call this before using the toolkit's types, assets or materials. A second call returns at once
// and repeats nothing.
void RegisterUiTypes() {
    static bool registered = false;
    // The flag is set before the work starts, so a nested call also returns here. Without it, the
    // handlers below would be connected twice, and EventSystem::Update would run twice in each
    // input phase.
    if (std::exchange(registered, true)) return;
    // Runs before any type of the toolkit is described; a handler is connected to the pipeline
    // further down.
    RegisterPipelineTypes();

    RegisterCanvases();
    RegisterImages();
    RegisterText();
    RegisterLayout();
    RegisterControls();
    // Follows the groups above because it sets up loading for Font, Sprite and SpriteAtlas, which
    // they register.
    RegisterUiAssetKinds();
    // Until this has run, the shared materials cannot find their shaders. UiMaterials looks again
    // on a later call if a material still has none.
    UiMaterials::AddShaders();

    // A label without a font of its own draws with the default one, yet its font property reports
    // none. The default font is therefore added to the held assets by hand.
    ListingHeldAssets().Connect(
        [](std::vector<ObjectId>* held) { held->push_back(Font::LoadedDefault().Id()); });
    // Input is handled in its own phase and canvases are updated in the layout phase. Overlays are
    // not painted in a phase of the frame loop but when the pipeline signals overScreen.
    FrameLoop::Phase(FramePhase::Input).Connect(EventSystem::Update);
    FrameLoop::Phase(FramePhase::UiLayout).Connect(Canvas::UpdateAll);
    Pipeline::overScreen.Connect(Canvas::PaintOverlays);
}

}  // namespace engine
