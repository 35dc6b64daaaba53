/*
 * Packs a texture's scale and offset into the one vector that shaders read, scale in x and y,
 * offset in z and w.
 */
#include "client/world/effects/MaterialUniforms.h"

namespace lumora {

using namespace engine;

ShaderName MaterialUniforms::MainTexSTID() {
    static const ShaderName name = "_MainTex_ST";
    return name;
}

void MaterialUniforms::SetMainTextureWindow(Renderer& renderer, Vec2 scale, Vec2 offset) {
    renderer.properties.SetVector(MainTexSTID(), Vec4(scale, offset));
}

}  // namespace lumora
