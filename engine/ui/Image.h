#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

/// Shows a sprite: stretched, sliced, tiled or partly filled. Without one it is a plain rectangle, which can
/// still be filled; with one whose atlas has not arrived it shows nothing.
class Image : public Graphic {
public:
    static void Describe(TypeBuilder<Image>& type);

    Ref<Sprite> GetSprite() const { return sprite; }
    virtual void SetSprite(Ref<Sprite> value) { ChangeAll(sprite, value); }

    const ImageStyle& Style() const { return style; }
    void SetImageType(ImageType value) { ChangeAll(style.type, value); }
    void SetPreserveAspect(bool value) { ChangeMesh(style.preserveAspect, value); }
    void SetFillCenter(bool value) { ChangeMesh(style.fillCenter, value); }
    void SetFillMethod(FillMethod value) { ChangeMesh(style.fillMethod, value); }
    void SetFillAmount(float value) { ChangeMesh(style.fillAmount, Clamp01(value)); }
    void SetFillClockwise(bool value) { ChangeMesh(style.fillClockwise, value); }
    void SetFillOrigin(int value) { ChangeMesh(style.fillOrigin, value); }

    /// Gives the rectangle the sprite's own size, upright. Does nothing without a sprite.
    void SetNativeSize();
    /// The sprite's size, or only its borders when it is sliced or tiled.
    Vec2 PreferredSize() const;

    Ref<Texture> MainTexture() const override;
    Ref<Texture> AlphaTexture() const override;
    SizeWish LayoutWish(int axis) override { return {0, PreferredSize()[axis], NoWish}; }

protected:
    /// What is drawn, for a subclass that shows another sprite or stores it turned. The shape is asked for
    /// only while there is a sprite.
    virtual Ref<Sprite> ShownSprite() const { return sprite; }
    virtual SpriteShape ShownShape() const { return ShownSprite()->Shape(); }

    void PopulateMesh(UiMesh& mesh) override;

private:
    Vec2 UprightSize() const;

    Ref<Sprite> sprite;
    ImageStyle style;
};

}  // namespace engine
