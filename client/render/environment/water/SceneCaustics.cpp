/*
 * Turns underwater caustics on and off by writing a shader keyword, two textures and two parameter
 * vectors into the global shader state. The fields take effect only in OnEnable, so a change to
 * them shows after the next enabling. As the state is global, the last instance to be enabled or
 * disabled decides for all.
 */
#include "client/render/environment/water/SceneCaustics.h"

#include "engine/graphics/ShaderGlobals.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

namespace {

void Publish(bool on, Ref<Texture> pattern, Ref<Texture> distortion) {
    SceneCaustics::ShowCaustics = on;
    ShaderGlobals::Keywords().Set("CAUSTICS_ON", on);
    ShaderGlobals::Properties().SetTexture("_CausticsTex", pattern);
    ShaderGlobals::Properties().SetTexture("_CausticsDistortionTex", distortion);
}

}  // namespace

void SceneCaustics::Describe(TypeBuilder<SceneCaustics>& type) {
    type.StaticField("ShowCaustics", &ShowCaustics)
        .Field("CausticsTexture", &SceneCaustics::CausticsTexture, Stored | Scripted)
        .Field("CausticsDistortionTexture", &SceneCaustics::CausticsDistortionTexture, Stored | Scripted)
        .Field("CausticsParams1", &SceneCaustics::CausticsParams1, Stored | Scripted)
        .Field("CausticsParams2", &SceneCaustics::CausticsParams2, Stored | Scripted);
}

void SceneCaustics::OnEnable() {
    Publish(true, CausticsTexture, CausticsDistortionTexture);
    ShaderGlobals::Properties().SetVector("_CausticsParams1", CausticsParams1);
    ShaderGlobals::Properties().SetVector("_CausticsParams2", CausticsParams2);
}

void SceneCaustics::OnDisable() {
    // The empty references clear both global textures, while the parameter vectors keep their last
    // values.
    Publish(false, {}, {});
}

}  // namespace lumora
