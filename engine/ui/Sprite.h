#pragma once

#include <map>
#include <string>

#include "engine/graphics/Texture.h"
#include "engine/ui/geometry/ImageMesh.h"

namespace engine {

/// A rectangle of a texture, as images show it. Set its fields before an image takes it.
class Sprite : public Asset {
public:
    static void Describe(TypeBuilder<Sprite>& type);

    explicit Sprite(Ref<Texture> texture = {}, Rect rect = {}, Vec4 border = {})
        : texture(texture), rect(rect), border(border) {}

    Ref<Texture> texture;
    Ref<Texture> alphaTexture;  ///< For a texture that has no alpha of its own; read from the red channel.
    Rect rect;                  ///< In pixels. Without a size it is the whole texture.
    Vec4 border;                ///< The pixels that slicing keeps unstretched: left, bottom, right, top.
    Vec2 pivot{0.5f, 0.5f};     ///< From 0 to 1.
    float pixelsPerUnit = 1;    ///< For each unit of a canvas.
    /// A sprite with a tag and no texture is bound late: it takes on the sprite of its own name (after the
    /// last
    /// "/") from the atlas that `SpriteAtlasRequested` answers with.
    std::string atlasTag;

    /// Asks for the atlas, once, when the sprite is bound late. False until the texture is there.
    bool RequestTexture();

    Rect PixelRect() const;
    SpriteShape Shape() const;

private:
    void BindTo(Ref<Asset> atlas);

    bool hasRequested = false;
};

/// Sprites that share a texture, and so a draw.
class SpriteAtlas : public Asset {
public:
    static void Describe(TypeBuilder<SpriteAtlas>& type);

    std::map<std::string, Ref<Sprite>> sprites;

    /// None when it has no such sprite.
    Ref<Sprite> GetSprite(const std::string& spriteName) const;
};

}  // namespace engine
