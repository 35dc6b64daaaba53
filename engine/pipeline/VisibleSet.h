#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/pipeline/Drawable.h"
#include "engine/pipeline/Frustum.h"

namespace engine {

enum class DrawOrder {
    Opaque,       ///< By sorting order, by queue, and then from near to far.
    Transparent,  ///< The same, but from far to near.
};

/// Which of the visible things to draw, and how.
struct DrawFilter {
    /// The tags of the passes that cameras draw by themselves.
    static std::span<const ShaderName> StandardTags();

    /// A thing is drawn with each pass of its shader that has one of these tags.
    std::span<const ShaderName> tags = StandardTags();
    int minQueue = 0;
    int maxQueue = RenderQueue::Last;
    LayerMask layers = AllLayers;
    DrawOrder order = DrawOrder::Opaque;
    /// When set, its first pass draws the chosen things, once each, in place of their own.
    Ref<Material> overrideMaterial;
    bool includesPainters = false;
};

/// What one view sees. Refilling it allocates nothing once it has grown to the scene's size.
class VisibleSet {
public:
    /// A drawing with what was known of its place.
    struct Item {
        Placement placement;
        int queue = 0;
        float distance = 0;
        std::uint32_t listingNumber = 0;
    };

    /// Collects what the camera has in view and marks it as seen.
    void CullFor(const Camera& camera);
    /// Collects what casts shadows within `volume` for the camera.
    void CullShadowCasters(const Camera& camera, const Frustum& volume);

    bool IsEmpty() const { return drawings.empty(); }
    /// These two run in step.
    std::span<const Drawing> Drawings() const { return drawings; }
    std::span<const Item> Items() const { return items; }

    /// The indices of the things in the filter's queues and layers, in its order. Valid until the next call.
    std::span<const std::uint32_t> Sorted(const DrawFilter& filter) const;
    void Draw(CommandBuffer& commands, const DrawFilter& filter) const;

    /// Which things are drawn with the keyword "RECEIVE_SHADOWS": those up to this queue that ask for it.
    int lastShadowedQueue = -1;

private:
    struct SortEntry {
        std::uint64_t key;
        std::uint32_t listingNumber;
        std::uint32_t index;
    };

    void Begin(const Camera& forCamera);
    void Add(Drawable& drawable, const Placement& placement, float distance);
    /// Null switches the keywords off.
    void SetLighting(const Item* item) const;

    const Camera* camera = nullptr;
    std::vector<Drawing> drawings;
    std::vector<Item> items;
    mutable std::vector<SortEntry> entries;
    mutable std::vector<SortEntry> spareEntries;
    mutable std::vector<std::uint32_t> sorted;
};

/// Draws one drawing with the given call in place of its own: plainly, instanced or indirectly.
void IssueDrawing(CommandBuffer& commands, const Drawing& drawing, const DrawCall& call);

}  // namespace engine
