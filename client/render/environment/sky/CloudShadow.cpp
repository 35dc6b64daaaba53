/*
 * Publishes a cloud texture, its parameters and one of two shader keywords as global state.
 * Enabling writes them all once, so a changed texture or parameter reaches the shaders at the next
 * enabling. Disabling clears the keywords and the texture but leaves the parameter vectors.
 */
#include "client/render/environment/sky/CloudShadow.h"

#include "engine/graphics/ShaderGlobals.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

void CloudShadow::Describe(TypeBuilder<CloudShadow>& type) {
    type.StaticField("ShowCloud", &ShowCloud)
        .Field("isAnim", &CloudShadow::isAnim, Stored)
        .Field("CloudTexture", &CloudShadow::CloudTexture, Stored | Scripted)
        .Field("CloudParams", &CloudShadow::CloudParams, Stored | Scripted)
        .Field("CloudAnimParams", &CloudShadow::CloudAnimParams, Stored | Scripted)
        .Property("IsAnim", &CloudShadow::IsAnim, &CloudShadow::SetIsAnim);
}

void CloudShadow::SetIsAnim(bool animated) {
    isAnim = animated;
    SetKeywords(true);
}

void CloudShadow::SetKeywords(bool on) const {
    // Both keywords are written each time, so that a change of mode also switches off the one used
    // before. At most one is on afterwards.
    ShaderGlobals::Keywords().Set("CLOUD_ON", on && !isAnim);
    ShaderGlobals::Keywords().Set("ANIM_CLOUD_ON", on && isAnim);
}

void CloudShadow::OnEnable() {
    ShowCloud = true;
    SetKeywords(true);
    PropertyBlock& globals = ShaderGlobals::Properties();
    globals.SetTexture("_PlanarShadowTex", CloudTexture);
    globals.SetVector("_PlanarShadowParams", CloudParams);
    globals.SetVector("_PlanarShadowAnimParams", CloudAnimParams);
}

void CloudShadow::OnDisable() {
    ShowCloud = false;
    SetKeywords(false);
    ShaderGlobals::Properties().SetTexture("_PlanarShadowTex", {});
}

}  // namespace lumora
