#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/graphics/CommandBuffer.h"

namespace engine {

class Camera;

/// One bit for each layer.
using LayerMask = std::int32_t;
inline constexpr LayerMask AllLayers = -1;

enum class ShadowCasting { Off, On, TwoSided, ShadowsOnly };

/// Where something stands in the scene, and in the order of drawing.
struct Placement {
    Bounds bounds;  ///< In the world.
    int layer = 0;
    /// Orders the opaque things among themselves, and the transparent ones, before queue and distance do.
    int sortingOrder = 0;
    ShadowCasting shadowCasting = ShadowCasting::On;
    bool receivesShadows = true;
    int lightmapIndex = -1;  ///< Into `Atmosphere::lightmaps`.
    Vec4 lightmapScaleOffset{1, 1, 0, 0};
};

/// Something that issues its own draws, as a canvas does. It takes one place in a camera's transparent
/// queue, and is left out of shadows and of the passes that draw the scene again.
class Painter {
public:
    /// The target and the camera's matrices are set, and must be so again on return.
    virtual void Paint(CommandBuffer& commands, const Camera& camera) = 0;

protected:
    ~Painter() = default;
};

/// One submesh with one material, or else a painter. What it points at must last until the camera is done.
struct Drawing {
    DrawCall call;  ///< The pipeline chooses the pass.
    Mat4 objectToWorld{1};
    std::span<const Mat4> instances;   ///< When there are any, they take the place of `objectToWorld`.
    Ref<GpuBuffer> indirectArguments;  ///< When set, the GPU reads the instance count from here.
    Painter* painter = nullptr;
};

/// Whatever cameras draw. Most kinds derive from `Renderer`; a canvas implements this directly.
class Drawable {
public:
    Drawable() = default;
    Drawable(const Drawable&) = delete;
    Drawable& operator=(const Drawable&) = delete;

    /// What cameras look at, in no particular order.
    static std::span<Drawable* const> Listed();
    /// Calls `visit` with each listed drawable in the order of `Listed`, and prefetches ahead of it. `visit`
    /// must neither list nor unlist.
    template <class Visit>
    static void ForEachListed(Visit&& visit);

    /// Asked by every camera in every frame, so it should be cheap.
    virtual Placement GetPlacement() const = 0;
    /// A walk over many drawables calls this some drawables ahead of `GetPlacement`, with a `stage` that
    /// counts down from `PrefetchStages - 1` to 0 as the call nears, so that the memory that it reads is on
    /// its way by then. A stage may read what earlier stages asked for, which lets them follow a chain of
    /// pointers one link at a time. The drawable's own first bytes are asked for before the first stage.
    /// Asking for nothing is always correct; it is only slower when the scene is larger than the cache.
    virtual void Prefetch(int /*stage*/) const {}
    static constexpr int PrefetchStages = 3;
    /// Appends what `camera` should draw. Asked only when the placement is in its view or may cast a shadow
    /// into it; the drawings are drawn before any other camera asks.
    virtual void AddDrawings(const Camera& camera, std::vector<Drawing>& drawings) = 0;

    /// Whether a camera had it in view in the last frame that was drawn.
    bool IsVisible() const { return isVisible; }
    /// Rises with each listing. Of two things that sort alike, the one listed first is drawn first.
    std::uint32_t ListingNumber() const { return listingNumber; }

    /// For the pipeline: notes that a camera has it in view, and after the last camera raises the notices.
    void MarkSeen() { wasSeen = true; }
    static void SettleVisibility();

protected:
    virtual ~Drawable() { SetListed(false); }

    /// Asks for the cache lines that hold `size` bytes from `start`. For `Prefetch`.
    static void PrefetchBytes(const void* start, std::size_t size);

    /// Starts or stops being drawn.
    void SetListed(bool listed);
    virtual void OnVisibilityChanged(bool /*visible*/) {}

private:
    static constexpr std::uint32_t Unlisted = UINT32_MAX;

    std::uint32_t position = Unlisted;
    std::uint32_t listingNumber = 0;
    bool wasSeen = false;
    bool isVisible = false;
};

template <class Visit>
void Drawable::ForEachListed(Visit&& visit) {
    constexpr std::size_t Spacing = 8;  // drawables between one stage and the next
    const std::span<Drawable* const> listed = Listed();
    for (std::size_t index = 0; index < listed.size(); ++index) {
        if (const std::size_t first = index + (PrefetchStages + 1) * Spacing; first < listed.size())
            __builtin_prefetch(listed[first]);
        for (int stage = 0; stage < PrefetchStages; ++stage) {
            if (const std::size_t ahead = index + (stage + 1) * Spacing; ahead < listed.size())
                listed[ahead]->Prefetch(stage);
        }
        visit(*listed[index]);
    }
}

inline void Drawable::PrefetchBytes(const void* start, std::size_t size) {
    constexpr std::uintptr_t Line = 64;
    const auto first = reinterpret_cast<std::uintptr_t>(start) & ~(Line - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(start) + size;
    for (std::uintptr_t line = first; line < end; line += Line)
        __builtin_prefetch(reinterpret_cast<const void*>(line));
}

}  // namespace engine
