/*
 * Holds one property block and one keyword set for the whole process, each built on first use, and
 * offers them to reflected code.
 */
#include "engine/graphics/ShaderGlobals.h"

#include "engine/graphics/ShaderBindings.h"

namespace engine {

void ShaderGlobals::Describe(TypeBuilder<ShaderGlobals>& type) {
    type.StaticProperty("properties", &ShaderGlobals::Properties)
        .StaticMethod("SetKeyword", [](ShaderName keyword, bool on) { Keywords().Set(keyword, on); })
        .StaticMethod("HasKeyword", [](ShaderName keyword) { return Keywords().Has(keyword); });
}

PropertyBlock& ShaderGlobals::Properties() {
    static PropertyBlock properties;
    return properties;
}

KeywordSet& ShaderGlobals::Keywords() {
    static KeywordSet keywords;
    return keywords;
}

}  // namespace engine
