/*
 * Gathers what a camera or a shadow volume takes in, and draws it sorted. A cull empties the set
 * and walks the listed drawables; each one that passes the tests appends its drawings, and every
 * drawing gets an item at the same index. `Draw` then has `Sorted` pick and order indices, sets
 * the global lighting keywords for each drawing and issues its passes. A cull has to come before
 * `Draw`, because it stores the pointer to the camera that painters receive, and that camera must
 * live as long as the set is used. The sorting buffers are shared by the const methods, so calls
 * on one set must not overlap.
 */
#include "engine/pipeline/VisibleSet.h"

#include <array>
#include <bit>
#include <numeric>

#include "engine/base/Log.h"
#include "engine/graphics/ShaderGlobals.h"
#include "engine/pipeline/Atmosphere.h"
#include "engine/pipeline/Camera.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

/// Whether a camera draws a place at all, wherever it looks.
bool IsInReach(const Camera& camera, Vec3 eye, const Placement& placement) {
    // Has to come first, as the layer is used below as an index into the camera's distances.
    if (placement.layer < 0 || placement.layer >= Layers::Count) return false;
    if (!Layers::InMask(placement.layer, camera.cullingMask)) return false;
    const float limit = camera.layerCullDistances[placement.layer];
    // A limit of 0 or less means no limit. Comparing squares saves a root: a limit of 50 lets
    // through squared distances up to 2500.
    return !(limit > 0) || placement.bounds.SquaredDistanceTo(eye) <= limit * limit;
}

/// None for a drawing that has nothing to draw with.
std::optional<int> QueueOf(const Drawing& drawing) {
    // A painter needs no material, so this test comes before the one that drops drawings without a
    // material or shader.
    if (drawing.painter) return RenderQueue::Transparent;
    const Material* material = drawing.call.material.Get();
    if (!material || !material->shader) return std::nullopt;
    // The clamp keeps each queue inside the default range of `DrawFilter`, and keeps it from being
    // negative, which `SortKey` relies on.
    return Clamp(material->Queue(), 0, RenderQueue::Last);
}

/// Bits that sort as the number does.
std::uint32_t SortableBits(float number) {
    constexpr std::uint32_t Sign = 1u << 31;
    const auto bits = std::bit_cast<std::uint32_t>(number);
    // Positive numbers get the top bit and so land above the negative ones, whose bits are all
    // flipped because their magnitude grows as the number falls. Thus -2, -1 and 1 become
    // 0x3FFFFFFF, 0x407FFFFF and 0xBF800000.
    return bits & Sign ? ~bits : bits | Sign;
}

// The sorting order takes the top 16 bits, the queue the next 16 and the distance the low 32. The
// sorting order is shifted to start at 0, so -1 becomes 32767 and 0 becomes 32768. For transparent
// things only the distance is inverted; sorting order and queue still ascend.
std::uint64_t SortKey(const VisibleSet::Item& item, DrawOrder order) {
    const std::uint64_t sortingOrder = Clamp(item.placement.sortingOrder, INT16_MIN, INT16_MAX) - INT16_MIN;
    const std::uint64_t queue = item.queue;
    const std::uint32_t nearFirst = SortableBits(item.distance);
    return sortingOrder << 48 | queue << 32 | (order == DrawOrder::Opaque ? nearFirst : ~nearFirst);
}

/// Sorts stably by key and then by listing number, a byte at a time from the lowest, so that the time grows
/// with the count and not faster. A byte that every entry shares takes no pass.
template <class Entry>
void SortByKeyAndListing(std::vector<Entry>& entries, std::vector<Entry>& spare) {
    // Four passes for the bytes of the listing number, then eight for those of the key. Later
    // passes outrank earlier ones, so the key decides and the listing number settles ties.
    constexpr int Passes = 12;
    if (entries.size() < 2) return;
    const auto digit = [](const Entry& entry, int pass) -> std::uint8_t {
        return pass < 4 ? entry.listingNumber >> 8 * pass : entry.key >> 8 * (pass - 4);
    };
    // One walk counts for all passes, since moving entries about does not change how often a byte
    // occurs.
    std::array<std::array<std::uint32_t, 256>, Passes> counts{};
    for (const Entry& entry : entries) {
        for (int pass = 0; pass < Passes; ++pass) ++counts[pass][digit(entry, pass)];
    }
    spare.resize(entries.size());
    for (int pass = 0; pass < Passes; ++pass) {
        std::array<std::uint32_t, 256>& starts = counts[pass];
        if (starts[digit(entries.front(), pass)] == entries.size()) continue;
        // Turns counts into first positions: 2, 0, 3 becomes 0, 2, 2. Entries are then placed in
        // their present order, which preserves what earlier passes sorted.
        std::exclusive_scan(starts.begin(), starts.end(), starts.begin(), 0u);
        for (const Entry& entry : entries) spare[starts[digit(entry, pass)]++] = entry;
        // After each pass the result is back in `entries`, however many passes were skipped.
        entries.swap(spare);
    }
}

void DrawTaggedPasses(CommandBuffer& commands, const Drawing& drawing, const DrawFilter& filter) {
    const Shader& shader = *drawing.call.material->shader;
    DrawCall call = drawing.call;
    for (call.pass = 0; call.pass < shader.PassCount(); ++call.pass) {
        if (std::ranges::find(filter.tags, shader.PassTag(call.pass)) == filter.tags.end()) continue;
        // The drawing's own shader still decides whether it is drawn at all. The first matching
        // tag draws pass 0 of the override and returns, so a shader with three matching passes is
        // not drawn three times.
        if (filter.overrideMaterial) {
            call.material = filter.overrideMaterial;
            call.pass = 0;
            call.properties = nullptr;
            return IssueDrawing(commands, drawing, call);
        }
        IssueDrawing(commands, drawing, call);
    }
}

void SetLightmap(const Placement* placement) {
    static const ShaderName keyword("LIGHTMAP"), texture("_Lightmap"), scaleOffset("_LightmapScaleOffset");
    const std::vector<Ref<Texture>>& lightmaps = Atmosphere::Current().lightmaps;
    const int index = placement ? placement->lightmapIndex : -1;
    const bool isMapped = index >= 0 && index < std::ssize(lightmaps) && lightmaps[index];
    // Set for unmapped things too, or they would inherit the keyword from the drawing before. An
    // index outside the list, or an empty entry in it, counts as unmapped.
    ShaderGlobals::Keywords().Set(keyword, isMapped);
    if (!isMapped) return;
    ShaderGlobals::Properties().SetTexture(texture, lightmaps[index]);
    ShaderGlobals::Properties().SetVector(scaleOffset, placement->lightmapScaleOffset);
}

}  // namespace

std::span<const ShaderName> DrawFilter::StandardTags() {
    static const ShaderName tags[] = {Shader::DefaultTag, "UniversalForward", "UniversalForwardOnly"};
    return tags;
}

void VisibleSet::Begin(const Camera& forCamera) {
    camera = &forCamera;
    drawings.clear();
    items.clear();
    // Queues are never negative, so -1 shadows nothing. A caller that wants shadows sets this
    // after the cull, not before.
    lastShadowedQueue = -1;
}

void VisibleSet::CullFor(const Camera& forCamera) {
    Begin(forCamera);
    const Frustum frustum = camera->GetFrustum();
    const Vec3 eye = camera->GetTransform().Position();
    const Vec3 forward = camera->GetTransform().Forward();
    Drawable::ForEachListed([&](Drawable& drawable) {
        const Placement placement = drawable.GetPlacement();
        if (placement.shadowCasting == ShadowCasting::ShadowsOnly) return;
        if (!IsInReach(*camera, eye, placement) || !frustum.Intersects(placement.bounds)) return;
        drawable.MarkSeen();
        const Vec3 offset = placement.bounds.center - eye;
        // An orthographic view sorts by depth along its direction, which can be negative. With the
        // centre at (3, 0, 4) from the eye and the view along z, that gives 4, where a perspective
        // view gives 5.
        Add(drawable, placement, camera->orthographic ? glm::dot(offset, forward) : glm::length(offset));
    });
}

// Reach is judged from the camera but the frustum is the given volume, so a caster outside the
// camera's view still counts. All get distance 0, which leaves the order within a queue to the
// listing number. Nothing is marked as seen.
void VisibleSet::CullShadowCasters(const Camera& forCamera, const Frustum& volume) {
    Begin(forCamera);
    const Vec3 eye = camera->GetTransform().Position();
    Drawable::ForEachListed([&](Drawable& drawable) {
        const Placement placement = drawable.GetPlacement();
        if (placement.shadowCasting == ShadowCasting::Off) return;
        if (IsInReach(*camera, eye, placement) && volume.Intersects(placement.bounds))
            Add(drawable, placement, 0);
    });
}

void VisibleSet::Add(Drawable& drawable, const Placement& placement, float distance) {
    drawable.AddDrawings(*camera, drawings);
    // Each round either adds an item or erases a drawing, so the two lists end equally long. With
    // 5 items and 3 new drawings, the second of them without a shader, both end at 7. This relies
    // on `AddDrawings` only appending.
    while (items.size() < drawings.size()) {
        if (const std::optional<int> queue = QueueOf(drawings[items.size()])) {
            items.push_back({placement, *queue, distance, drawable.ListingNumber()});
        } else {
            drawings.erase(drawings.begin() + std::ssize(items));
        }
    }
}

std::span<const std::uint32_t> VisibleSet::Sorted(const DrawFilter& filter) const {
    entries.clear();
    for (std::uint32_t index = 0; index < items.size(); ++index) {
        const Item& item = items[index];
        if (item.queue < filter.minQueue || item.queue > filter.maxQueue) continue;
        if (!Layers::InMask(item.placement.layer, filter.layers)) continue;
        entries.push_back({SortKey(item, filter.order), item.listingNumber, index});
    }
    SortByKeyAndListing(entries, spareEntries);

    sorted.clear();
    for (const SortEntry& entry : entries) sorted.push_back(entry.index);
    return sorted;
}

void VisibleSet::SetLighting(const Item* item) const {
    static const ShaderName keyword("RECEIVE_SHADOWS");
    const bool isShadowed = item && item->placement.receivesShadows && item->queue <= lastShadowedQueue;
    ShaderGlobals::Keywords().Set(keyword, isShadowed);
    SetLightmap(item ? &item->placement : nullptr);
}

void VisibleSet::Draw(CommandBuffer& commands, const DrawFilter& filter) const {
    for (const std::uint32_t index : Sorted(filter)) {
        const Drawing& drawing = drawings[index];
        // The keywords are global, so they are set anew before each drawing.
        SetLighting(&items[index]);
        Guarded([&] {
            // Returning leaves only this drawing's function; the loop goes on. Painters ignore the
            // filter's tags and override material.
            if (!drawing.painter) return DrawTaggedPasses(commands, drawing, filter);
            if (filter.includesPainters) drawing.painter->Paint(commands, *camera);
        });
    }
    // Keeps whatever is drawn next from inheriting the last item's shadow and lightmap keywords.
    SetLighting(nullptr);
}

// Indirect arguments win over instances, and instances over the single matrix, which counts only
// when both are absent.
void IssueDrawing(CommandBuffer& commands, const Drawing& drawing, const DrawCall& call) {
    if (drawing.indirectArguments) {
        commands.DrawIndirect(call, *drawing.indirectArguments);
    } else if (!drawing.instances.empty()) {
        commands.DrawInstanced(call, drawing.instances);
    } else {
        commands.Draw(call, drawing.objectToWorld);
    }
}

}  // namespace engine
