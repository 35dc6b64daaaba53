/*
 * Lends render textures and keeps returned ones for later requests with an equal description.
 * `Acquire` reuses or creates an entry and publishes a named one in the shader globals; `TakeBack`
 * undoes both. `FinishFrame` ends the named loans and destroys what has been idle too long, so it
 * belongs once at the end of each frame.
 */
#include "engine/graphics/TemporaryTextures.h"

#include "engine/graphics/ShaderGlobals.h"

namespace engine {

TemporaryTextures& TemporaryTextures::Pool() {
    static TemporaryTextures pool;
    return pool;
}

TemporaryTextures::Entry& TemporaryTextures::FreeEntry(const RenderTextureDescription& description) {
    for (Entry& entry : entries) {
        if (!entry.isOnLoan && entry.texture && entry.texture->Description() == description) return entry;
    }
    entries.push_back({Create<RenderTexture>(description), {}, false, 0});
    return entries.back();
}

Ref<RenderTexture> TemporaryTextures::Acquire(const RenderTextureDescription& description, ShaderName name) {
    if (name) {
        const auto lent = std::ranges::find(entries, name, &Entry::name);
        if (lent != entries.end()) {
            // Asking again under the same name gives the same texture while the description
            // matches; otherwise the old loan ends first.
            if (lent->texture && lent->texture->Description() == description) return lent->texture;
            TakeBack(*lent);
        }
    }
    Entry& entry = FreeEntry(description);
    entry.name = name;
    entry.isOnLoan = true;
    entry.idleFrames = 0;
    // The previous borrower may have changed these.
    entry.texture->filter = description.filter;
    entry.texture->wrap = TextureWrap::Clamp;
    if (name) ShaderGlobals::Properties().SetTexture(name, entry.texture);
    return entry.texture;
}

void TemporaryTextures::TakeBack(Entry& entry) {
    PropertyBlock& globals = ShaderGlobals::Properties();
    // Clears the global only if it still holds this texture, so a value set under that name since
    // then survives.
    const bool isPublished = entry.name && globals.GetTexture(entry.name) == Ref<Texture>(entry.texture);
    if (isPublished) globals.SetTexture(entry.name, {});
    entry.name = {};
    entry.isOnLoan = false;
}

void TemporaryTextures::Release(Ref<RenderTexture> texture) {
    if (!texture) return;
    for (Entry& entry : entries) {
        if (entry.texture == texture) TakeBack(entry);
    }
}

void TemporaryTextures::Release(ShaderName name) {
    if (!name) return;
    const auto lent = std::ranges::find(entries, name, &Entry::name);
    if (lent != entries.end()) TakeBack(*lent);
}

void TemporaryTextures::FinishFrame() {
    for (Entry& entry : entries) {
        if (entry.name) TakeBack(entry);
        // Unnamed loans do not age. A returned texture is destroyed by the ninth call without a
        // new borrower, when its count passes 8.
        if (!entry.isOnLoan && ++entry.idleFrames > IdleFrames && entry.texture) entry.texture->Destroy();
    }
    std::erase_if(entries, [](const Entry& entry) { return !entry.texture; });
}

}  // namespace engine
