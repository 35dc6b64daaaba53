#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// Groups a canvas's elements into few draws without changing the picture. An element joins an earlier batch
/// of its kind when nothing that is drawn after that batch lies under it.
class Batcher {
public:
    /// Forgets the elements and keeps the memory.
    void Clear() { count = 0; }

    /// Takes the elements in drawing order. `kind` is equal for those that can share a draw. Returns the
    /// index of the element's batch; batches are drawn in the order of their indices.
    size_t Add(size_t kind, const Rect& extent);

private:
    struct Batch {
        size_t kind = 0;
        Rect extent;
        std::vector<Rect> members;

        bool Covers(const Rect& area) const;
    };

    size_t Open(size_t kind, const Rect& extent);

    std::vector<Batch> batches;
    size_t count = 0;
};

}  // namespace engine
