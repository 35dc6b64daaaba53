#include "engine/ui/geometry/Batcher.h"

namespace engine {
namespace {

/// Bounds the search on a canvas where little can be merged.
constexpr size_t BatchesLookedBack = 16;

}  // namespace

bool Batcher::Batch::Covers(const Rect& area) const {
    // From the back: what lies under an element is usually the element just before it.
    return extent.Overlaps(area) && std::any_of(members.rbegin(), members.rend(),
                                                [&](const Rect& member) { return member.Overlaps(area); });
}

size_t Batcher::Add(size_t kind, const Rect& extent) {
    const size_t oldest = count - std::min(count, BatchesLookedBack);
    for (size_t index = count; index-- > oldest;) {
        Batch& batch = batches[index];
        if (batch.kind == kind) {
            batch.extent = Rect::FromCorners(glm::min(batch.extent.Min(), extent.Min()),
                                             glm::max(batch.extent.Max(), extent.Max()));
            batch.members.push_back(extent);
            return index;
        }
        if (batch.Covers(extent)) break;
    }
    return Open(kind, extent);
}

size_t Batcher::Open(size_t kind, const Rect& extent) {
    if (count == batches.size()) batches.emplace_back();
    Batch& batch = batches[count];
    batch.kind = kind;
    batch.extent = extent;
    batch.members.assign(1, extent);
    return count++;
}

}  // namespace engine
