/*
 * Passes the mask's world rectangle to the materials of effects below it, so that their shader can
 * clip to it.
 */
#include "client/ui/MaskEx.h"

#include "engine/particles/ParticleRenderer.h"
#include "engine/pipeline/MeshRenderer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace lumora {

using namespace engine;

// A method pointer carries no default arguments, so the shader name is given again for script
// callers.
void MaskEx::Describe(TypeBuilder<MaskEx>& type) {
    type.Base<Mask>().Method("UpdateMaskRect", &MaskEx::UpdateMaskRect, {MaskedShaderName});
}

void MaskEx::UpdateMaskRect(std::string_view shaderName) {
    const auto [bottomLeft, topLeft, topRight, bottomRight] = GetRectTransform().WorldCorners();
    const Vec4 rect{Vec2(bottomLeft), Vec2(topRight)};
    for (const Ref<Renderer>& renderer : Owner().GetComponentsInChildren<Renderer>()) {
        if (!renderer.As<MeshRenderer>() && !renderer.As<ParticleRenderer>()) continue;
        const Ref<Material> material = renderer->SharedMaterial();
        // The shared material is tested first, so only matching renderers get a material of their
        // own. Writing to the shared one would clip its other users as well.
        if (material && material->shader && material->shader->Name() == shaderName) {
            renderer->OwnMaterial()->SetVector("_MaskRect", rect);
        }
    }
}

}  // namespace lumora
