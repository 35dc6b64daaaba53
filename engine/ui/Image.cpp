/*
 * Turns a sprite and its style into a mesh, and reports the sizes that layout asks for. Everything
 * is read through `ShownSprite` and `ShownShape`, so a subclass that overrides those changes the
 * textures, the mesh and the sizes together.
 */
#include "engine/ui/Image.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {
namespace {

// Makes a getter from a member pointer, which spares `Image` a method for each style property.
template <auto Member>
auto StyleOf(const Image& image) {
    return image.Style().*Member;
}

}  // namespace

void Image::Describe(TypeBuilder<Image>& type) {
    constexpr Access Both = Stored | Scripted;
    type.Base<Graphic>()
        .Property("sprite", &Image::GetSprite, &Image::SetSprite, Both)
        .Property("type", &StyleOf<&ImageStyle::type>, &Image::SetImageType, Both)
        .Property("preserveAspect", &StyleOf<&ImageStyle::preserveAspect>, &Image::SetPreserveAspect, Both)
        .Property("fillCenter", &StyleOf<&ImageStyle::fillCenter>, &Image::SetFillCenter, Both)
        .Property("fillMethod", &StyleOf<&ImageStyle::fillMethod>, &Image::SetFillMethod, Both)
        .Property("fillAmount", &StyleOf<&ImageStyle::fillAmount>, &Image::SetFillAmount, Both)
        .Property("fillClockwise", &StyleOf<&ImageStyle::fillClockwise>, &Image::SetFillClockwise, Both)
        .Property("fillOrigin", &StyleOf<&ImageStyle::fillOrigin>, &Image::SetFillOrigin, Both)
        .Property("preferredSize", &Image::PreferredSize)
        .Method("SetNativeSize", &Image::SetNativeSize);
}

void Image::SetNativeSize() {
    if (!ShownSprite()) return;
    TakeSize(UprightSize());
    MarkAllDirty();
}

Vec2 Image::PreferredSize() const {
    if (!ShownSprite()) return {};
    // Sliced and tiled images need room only for their borders: 10, 4, 12 and 6 give 22 by 10.
    if (style.type != ImageType::Sliced && style.type != ImageType::Tiled) return UprightSize();
    const Vec4 border = ShownShape().border;
    return {border.x + border.z, border.y + border.w};
}

Ref<Texture> Image::MainTexture() const {
    return ShownSprite() ? ShownSprite()->texture : nullptr;
}

Ref<Texture> Image::AlphaTexture() const {
    return ShownSprite() ? ShownSprite()->alphaTexture : nullptr;
}

void Image::PopulateMesh(UiMesh& mesh) {
    // The mesh stays empty here, and `BuiltMesh` keeps it so until a mark, a new asset revision or
    // another scale.
    if (ShownSprite() && !ShownSprite()->RequestTexture()) return;
    if (!ShownSprite() && style.type != ImageType::Filled) return Graphic::PopulateMesh(mesh);
    // Without a sprite an empty shape is passed, because `ShownShape` reads through the sprite.
    AddImage(mesh, GetRectTransform().LocalRect(), ToColor32(GetColor()),
             ShownSprite() ? ShownShape() : SpriteShape{}, style);
}

Vec2 Image::UprightSize() const {
    // A shape of 64 by 32 that is stored turned is 32 by 64 upright.
    const SpriteShape shape = ShownShape();
    return shape.turned ? Vec2(shape.size.y, shape.size.x) : shape.size;
}

}  // namespace engine
