#pragma once

#include <vector>

#include "engine/pipeline/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace lumora {

/// Marks a roof, for scripts that fade or hide it when the player goes in. One without renderers disables
/// itself.
class HouseTop : public engine::Component {
public:
    enum class ShowType { Transparent, Occlusion };

    static void Describe(engine::TypeBuilder<HouseTop>& type);

    std::vector<engine::Ref<engine::Renderer>> rendererList;
    std::vector<engine::Ref<engine::SceneObject>> showList;
    ShowType showType = ShowType::Transparent;

protected:
    void OnStart() override;
};

}  // namespace lumora
