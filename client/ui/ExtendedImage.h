#pragma once

#include <string_view>

#include "engine/ui/Image.h"

namespace lumora {

/// An image that also shows sprites that lie turned in their atlas, takes its alpha from a second texture,
/// and can let pointers through where it is transparent.
class ExtendedImage : public engine::Image {
public:
    // The values of the fill origin, for each method.
    enum class OriginHorizontal { Left, Right };
    enum class OriginVertical { Bottom, Top };
    enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
    enum class Origin180 { Bottom, Left, Top, Right };
    enum class Origin360 { Bottom, Right, Top, Left };

    static void Describe(engine::TypeBuilder<ExtendedImage>& type);

    /// Pointers hit where the alpha is at least this. From 1 up, they hit the whole rectangle.
    float m_EventAlphaThreshold = 1;

    /// Whether a sprite's name marks it as turned: "icon:1" does, "icon" and "icon:0" do not.
    static bool IsSetToRotate(std::string_view spriteName);

    /// Another sprite also decides, by its name, whether the image is turned.
    void SetSprite(engine::Ref<engine::Sprite> value) override;
    /// Shown in place of the sprite while there is one.
    void SetOverrideSprite(engine::Ref<engine::Sprite> value) { ChangeAll(m_OverrideSprite, value); }
    /// Only the simple type draws a turned sprite upright.
    bool IsRotated() const { return rotate; }
    void SetRotated(bool value) { ChangeAll(rotate, value); }

    /// With both, the alpha is the red of that texture.
    void SetUseETCAlpha(bool value) { ChangeCanvas(useETCAlpha, value); }
    void SetAlphaTex(engine::Ref<engine::Texture> value) { ChangeCanvas(alphaTex, value); }

    /// Gives the rectangle the pivot of the sprite.
    void SetSpritePivot();
    /// The same, and the sprite's size.
    void ApplySpriteData();

    engine::Ref<engine::Texture> AlphaTexture() const override;
    /// A texture that cannot be read is logged and counts as hit.
    bool IsHitAt(engine::Vec2 screenPoint, engine::Ref<engine::Camera> camera) override;

protected:
    engine::Ref<engine::Sprite> ShownSprite() const override;
    engine::SpriteShape ShownShape() const override;
    engine::Ref<engine::Material> DefaultMaterial() const override;
    void PopulateMesh(engine::UiMesh& mesh) override;

private:
    /// At a point of the rectangle's own space.
    float AlphaAt(engine::Vec2 point) const;

    bool rotate = true;
    engine::Ref<engine::Sprite> m_OverrideSprite;
    engine::Ref<engine::Texture> alphaTex;
    bool useETCAlpha = false;
};

}  // namespace lumora
