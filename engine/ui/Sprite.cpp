/*
 * Binds sprites to their textures and works out the shape that is drawn from them. A sprite with
 * only a tag asks for its atlas through an event, and the answer reaches BindTo, which fills in
 * the other waiting sprites of that tag too. Shape builds on PixelRect, and both read the fields
 * as they are at the time of the call.
 */
#include "engine/ui/Sprite.h"

#include "engine/assets/SpriteAtlasRequests.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/AssetRevision.h"

namespace engine {

void Sprite::Describe(TypeBuilder<Sprite>& type) {
    type.Constructor<Ref<Texture>, Rect, Vec4>({ToValue(Rect{}), ToValue(Vec4())})
        .Field("texture", &Sprite::texture, Stored | Scripted)
        .Field("alphaTexture", &Sprite::alphaTexture, Stored | Scripted)
        .Field("rect", &Sprite::rect, Stored | Scripted)
        .Field("border", &Sprite::border, Stored | Scripted)
        .Field("pivot", &Sprite::pivot, Stored | Scripted)
        .Field("pixelsPerUnit", &Sprite::pixelsPerUnit, Stored | Scripted)
        .Field("atlasTag", &Sprite::atlasTag, Stored | Scripted);
}

bool Sprite::RequestTexture() {
    // The flag is tested last, so it is set only when a request goes out, and before the emit, so
    // a nested call sends no second one.
    if (!texture && !atlasTag.empty() && !std::exchange(hasRequested, true)) {
        const AtlasCallback bind = [self = Ref(this)](Ref<Asset> atlas) {
            if (self) self->BindTo(atlas);
        };
        EmitGuarded(SpriteAtlasRequested(), std::string(atlasTag), bind);
    }
    // Read afresh, since an answer given during the emit has already filled the texture in.
    return static_cast<bool>(texture);
}

void Sprite::BindTo(Ref<Asset> atlas) {
    const Ref<SpriteAtlas> answer = atlas.As<SpriteAtlas>();
    if (!answer) return;
    // Only the first request for a tag is answered, so this answer serves every sprite that waits for it.
    const std::string tag = atlasTag;
    Object::ForEach([&](Object& object) {
        auto* waiting = dynamic_cast<Sprite*>(&object);
        if (!waiting || waiting->texture || waiting->atlasTag != tag) return;
        // For "ui/icons/star" this looks up "star". Without a slash, npos + 1 wraps to 0 and the
        // whole name is used.
        const Ref<Sprite> source = answer->GetSprite(waiting->Name().substr(waiting->Name().rfind('/') + 1));
        if (!source || !source->texture) return;
        // The pivot and pixelsPerUnit are not taken over; the waiting sprite keeps its own.
        waiting->texture = source->texture;
        waiting->alphaTexture = source->alphaTexture;
        waiting->rect = source->rect;
        waiting->border = source->border;
        waiting->hasRequested = false;
    });
    AssetRevision::Advance();
}

Rect Sprite::PixelRect() const {
    if (rect.Size() != Vec2(0) || !texture) return rect;
    return Rect::FromCorners({0, 0}, Vec2(texture->Width(), texture->Height()));
}

SpriteShape Sprite::Shape() const {
    const Rect pixels = PixelRect();
    const Vec2 textureSize = texture ? Vec2(texture->Width(), texture->Height()) : Vec2(1);
    const float unitsPerPixel = pixelsPerUnit > 0 ? 1 / pixelsPerUnit : 1;
    return {Rect::FromCorners(pixels.Min() / textureSize, pixels.Max() / textureSize),
            pixels.Size() * unitsPerPixel, glm::max(border, 0.0f) * unitsPerPixel};
}

void SpriteAtlas::Describe(TypeBuilder<SpriteAtlas>& type) {
    type.Field("sprites", &SpriteAtlas::sprites, Stored | Scripted | ReadOnly)
        .Method("GetSprite", &SpriteAtlas::GetSprite);
}

Ref<Sprite> SpriteAtlas::GetSprite(const std::string& spriteName) const {
    const auto found = sprites.find(spriteName);
    return found != sprites.end() ? found->second : nullptr;
}

}  // namespace engine
