#pragma once

#include <vector>

#include "engine/pipeline/Renderer.h"

namespace engine {

struct DetailLevel {
    static void Describe(TypeBuilder<DetailLevel>& type);

    float screenHeight = 0;  ///< The least share of the screen's height at which this level is shown.
    std::vector<Ref<Renderer>> renderers;
};

/// Shows one of several versions of a thing, by how large the main camera sees it, and none when it is too
/// small for them all. Disabled, it leaves the finest one showing.
class DetailGroup : public Component {
public:
    static void Describe(TypeBuilder<DetailGroup>& type);

    std::vector<DetailLevel> levels;  ///< The finest first.
    float size = 1;                   ///< The thing's height in the world.

protected:
    void OnDisable() override { Show(0); }

private:
    void OnLateUpdate() override;
    void Show(std::ptrdiff_t shownLevel);
};

}  // namespace engine
