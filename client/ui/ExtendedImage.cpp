#include "client/ui/ExtendedImage.h"

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/pipeline/Camera.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/UiMaterials.h"

namespace lumora {

using namespace engine;

namespace {

using Self = ExtendedImage;

template <auto Member>
auto StyleOf(const Self& image) {
    return image.Style().*Member;
}

template <int Axis, float SizeWish::* Part>
float WishOf(Self& image) {
    return image.LayoutWish(Axis).*Part;
}

/// The scripts reach the properties of every image under these names too.
void DescribeFieldNames(TypeBuilder<Self>& type) {
    type.Property("m_Sprite", &Self::GetSprite, &Self::SetSprite)
        .Property("m_Type", &StyleOf<&ImageStyle::type>, &Self::SetImageType)
        .Property("m_PreserveAspect", &StyleOf<&ImageStyle::preserveAspect>, &Self::SetPreserveAspect)
        .Property("m_FillCenter", &StyleOf<&ImageStyle::fillCenter>, &Self::SetFillCenter)
        .Property("m_FillMethod", &StyleOf<&ImageStyle::fillMethod>, &Self::SetFillMethod)
        .Property("m_FillAmount", &StyleOf<&ImageStyle::fillAmount>, &Self::SetFillAmount)
        .Property("m_FillClockwise", &StyleOf<&ImageStyle::fillClockwise>, &Self::SetFillClockwise)
        .Property("m_FillOrigin", &StyleOf<&ImageStyle::fillOrigin>, &Self::SetFillOrigin);
}

void DescribeLayoutSizes(TypeBuilder<Self>& type) {
    type.Property("minWidth", &WishOf<0, &SizeWish::min>)
        .Property("preferredWidth", &WishOf<0, &SizeWish::preferred>)
        .Property("flexibleWidth", &WishOf<0, &SizeWish::flexible>)
        .Property("minHeight", &WishOf<1, &SizeWish::min>)
        .Property("preferredHeight", &WishOf<1, &SizeWish::preferred>)
        .Property("flexibleHeight", &WishOf<1, &SizeWish::flexible>)
        .Property("layoutPriority", &Self::LayoutPriority);
}

}  // namespace

void ExtendedImage::Describe(TypeBuilder<ExtendedImage>& type) {
    constexpr Access Both = Stored | Scripted;
    const auto hasBorder = [](const Self& self) {
        return self.ShownSprite() && self.ShownSprite()->border != Vec4();
    };
    const auto pixelsPerUnit = [](const Self& self) {
        return self.ShownSprite() ? self.ShownSprite()->pixelsPerUnit : 1;
    };
    type.Base<Image>()
        .Property("rotate", &Self::IsRotated, &Self::SetRotated, Both)
        .Property(
            "m_OverrideSprite", [](const Self& self) { return self.m_OverrideSprite; },
            &Self::SetOverrideSprite)
        .Property("overrideSprite", &Self::ShownSprite, &Self::SetOverrideSprite)
        .Field("m_EventAlphaThreshold", &Self::m_EventAlphaThreshold, Both)
        .Property(
            "alphaTex", [](const Self& self) { return self.alphaTex; }, &Self::SetAlphaTex, Both)
        .Property(
            "useETCAlpha", [](const Self& self) { return self.useETCAlpha; }, &Self::SetUseETCAlpha, Both)
        .Property("material", &Self::GetMaterial, &Self::SetMaterial)
        .Property("hasBorder", hasBorder)
        .Property("pixelsPerUnit", pixelsPerUnit)
        .Method("IsSetToRotate", [](Self&, const std::string& name) { return IsSetToRotate(name); })
        .Method("SetSpritePivot", &Self::SetSpritePivot)
        .Method("ApplySpriteData", &Self::ApplySpriteData)
        .Method("IsRaycastLocationValid", &Self::IsHitAt);
    DescribeFieldNames(type);
    DescribeLayoutSizes(type);
}

bool ExtendedImage::IsSetToRotate(std::string_view spriteName) {
    const std::vector<std::string> parts = Split(spriteName, ':');
    return parts.size() == 2 && parts[1] != "0";
}

void ExtendedImage::SetSprite(Ref<Sprite> value) {
    if (value == GetSprite()) return;
    rotate = value && IsSetToRotate(value->Name());
    Image::SetSprite(value);
}

void ExtendedImage::SetSpritePivot() {
    if (GetSprite()) GetRectTransform().SetPivot(GetSprite()->pivot);
}

void ExtendedImage::ApplySpriteData() {
    SetSpritePivot();
    SetNativeSize();
}

Ref<Texture> ExtendedImage::AlphaTexture() const {
    return ShownSprite() && useETCAlpha && alphaTex ? alphaTex : Image::AlphaTexture();
}

bool ExtendedImage::IsHitAt(Vec2 screenPoint, Ref<Camera> camera) {
    if (m_EventAlphaThreshold >= 1 || !ShownSprite()) return true;
    const std::optional<Vec2> point = GetRectTransform().ScreenToLocal(screenPoint, camera);
    try {
        return point && AlphaAt(*point) >= m_EventAlphaThreshold;
    } catch (const Error& error) {
        Log::Error(
            "Using clickAlphaThreshold lower than 1 on Image whose sprite texture cannot be read. {} Also "
            "make "
            "sure to disable sprite packing for this sprite.",
            error.what());
        return true;
    }
}

Ref<Sprite> ExtendedImage::ShownSprite() const {
    return m_OverrideSprite ? m_OverrideSprite : GetSprite();
}

SpriteShape ExtendedImage::ShownShape() const {
    SpriteShape shape = Image::ShownShape();
    shape.turned = rotate;
    return shape;
}

Ref<Material> ExtendedImage::DefaultMaterial() const {
    return useETCAlpha ? UiMaterials::SplitAlpha() : Image::DefaultMaterial();
}

void ExtendedImage::PopulateMesh(UiMesh& mesh) {
    if (ShownSprite()) {
        Image::PopulateMesh(mesh);
    } else {
        // Without a sprite it is the plain quad of any graphic, which the image would not draw.
        Graphic::PopulateMesh(mesh);  // NOLINT(bugprone-parent-virtual-call)
    }
}

float ExtendedImage::AlphaAt(Vec2 point) const {
    const SpriteShape shape = ShownShape();
    Vec2 share = SpriteShareAt(point, GetRectTransform().LocalRect(), shape, Style());
    if (rotate) share = {1 - share.y, share.x};
    const Vec2 uv = shape.uv.Min() + shape.uv.Size() * glm::clamp(share, 0.0f, 1.0f);

    const Ref<Texture> separate = useETCAlpha ? alphaTex : ShownSprite()->alphaTexture;
    Texture& sampled = *(separate ? separate : ShownSprite()->texture);
    const Vec2 pixel = uv * Vec2(sampled.Width(), sampled.Height());
    const Color sample = sampled.Pixel(FloorToInt(pixel.x), FloorToInt(pixel.y));
    return useETCAlpha ? sample.r : sample.a;
}

}  // namespace lumora
