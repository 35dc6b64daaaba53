#pragma once

#include <string>
#include <unordered_map>

#include "engine/assets/Bundle.h"
#include "engine/graphics/Shader.h"

namespace lumora {

/// Finds shaders by name, among the built-in ones and those of the bundles that it was given. Main thread
/// only.
class ShaderFind {
public:
    /// The bundle that was given last.
    static engine::Ref<engine::Bundle> assets() { return _assets; }
    /// Adds every shader of the bundle; none is ignored. Throws at a name that it has already, keeping the
    /// shaders before that one.
    static void SetAssets(engine::Ref<engine::Bundle> bundle);

    /// A built-in shader comes first. None when there is neither.
    static engine::Ref<engine::Shader> Find(const std::string& name);

    /// Forgets the shaders, but not the bundle.
    static void RestartGame() { shaders.clear(); }

private:
    static void ListHeld(std::vector<engine::ObjectId>* held);

    static inline engine::Ref<engine::Bundle> _assets;
    static inline std::unordered_map<std::string, engine::Ref<engine::Shader>> shaders;
};

}  // namespace lumora
