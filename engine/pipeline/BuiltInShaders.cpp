/*
 * Sorts the embedded pipeline files into shaders and includes by their extension, and makes
 * built-in materials on demand.
 */
#include "engine/pipeline/BuiltInShaders.h"

#include "engine/base/EmbeddedFile.h"

namespace engine {

std::span<const EmbeddedFile> PipelineShaderFiles();

void AddPipelineShaders() {
    for (const auto& [name, content] : PipelineShaderFiles()) {
        if (name.ends_with(".shader")) {
            Shader::AddBuiltIn(content);
        } else {
            // Cuts at the last dot, so a name such as "a.b.c" becomes "a.b".
            Shader::AddInclude(name.substr(0, name.rfind('.')), content);
        }
    }
}

Ref<Material> BuiltInMaterial(Ref<Material>& slot, std::string_view shaderName) {
    // Material and shader are checked separately, so a surviving material gets a new shader
    // without being replaced.
    if (!slot) slot = Create<Material>();
    if (!slot->shader) slot->shader = Shader::Find(shaderName);
    return slot;
}

}  // namespace engine
