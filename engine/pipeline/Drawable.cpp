/*
 * Keeps the list of drawables and tells each one when its visibility changes. `wasSeen` gathers
 * sightings until `SettleVisibility` compares it with `isVisible`, resets it and reports the
 * differences.
 */
#include "engine/pipeline/Drawable.h"

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

struct Listing {
    std::vector<Drawable*> drawables;
    std::vector<Drawable*> changed;
    std::uint32_t listingsSoFar = 0;
};

}  // namespace

std::span<Drawable* const> Drawable::Listed() {
    return Immortal<Listing>().drawables;
}

void Drawable::SetListed(bool listed) {
    if (listed == (position != Unlisted)) return;
    Listing& listing = Immortal<Listing>();
    if (listed) {
        position = static_cast<std::uint32_t>(listing.drawables.size());
        // Removal reorders the list, so this rising number is what still tells the order of
        // listing.
        listingNumber = ++listing.listingsSoFar;
        listing.drawables.push_back(this);
        return;
    }
    // The last entry fills the gap, which avoids shifting the rest. `position` is reset only
    // afterwards, as this drawable may itself be the last.
    listing.drawables[position] = listing.drawables.back();
    listing.drawables[position]->position = position;
    listing.drawables.pop_back();
    position = Unlisted;
    wasSeen = false;
    if (std::exchange(isVisible, false)) OnVisibilityChanged(false);
}

void Drawable::SettleVisibility() {
    // Listeners may list and unlist, so they run only after the walk.
    Listing& listing = Immortal<Listing>();
    listing.changed.clear();
    for (Drawable* drawable : listing.drawables) {
        if (std::exchange(drawable->wasSeen, false) != drawable->isVisible)
            listing.changed.push_back(drawable);
    }
    for (Drawable* drawable : listing.changed) {
        // An earlier listener may have unlisted this one, and `SetListed` has then already
        // reported it hidden if it was visible.
        if (drawable->position == Unlisted) continue;
        drawable->isVisible = !drawable->isVisible;
        Guarded([&] { drawable->OnVisibilityChanged(drawable->isVisible); });
    }
}

}  // namespace engine
