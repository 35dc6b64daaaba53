/*
 * Holds the toolkit's shader texts and hands out one shared material for each. AddShaders makes
 * the texts known, and the getters create their material on first use and find its shader by name.
 */
#include "engine/ui/UiMaterials.h"

namespace engine {
namespace {

// Included in both stages. The guard keeps this main out of the fragment stage, which has its own.
// uv1 is passed on although none of the four shaders here reads it.
constexpr std::string_view Include = R"(
uniform sampler2D _MainTex;
varying vec2 uv;
varying vec2 uv1;
varying vec4 tint;

#ifdef VERTEX
void main() {
    uv = a_Uv0;
    uv1 = a_Uv1;
    tint = a_Color;
    gl_Position = ObjectToClip(a_Position);
}
#endif
)";

constexpr std::string_view DefaultShader = R"(#shader UI/Default
#queue transparent
#blend alpha
#pass
#vertex
#include <ui>
#fragment
#include <ui>
void main() {
    fragColor = texture(_MainTex, uv) * tint;
}
)";

constexpr std::string_view SplitAlphaShader = R"(#shader UI/SplitAlpha
#queue transparent
#blend alpha
#pass
#vertex
#include <ui>
#fragment
#include <ui>
uniform sampler2D _AlphaTex;
void main() {
    fragColor = vec4(texture(_MainTex, uv).rgb, texture(_AlphaTex, uv).r) * tint;
}
)";

constexpr std::string_view DistanceFieldShader = R"(#shader UI/DistanceField
#queue transparent
#blend alpha
#pass
#vertex
#include <ui>
#fragment
#include <ui>
void main() {
    float inside = texture(_MainTex, uv).a - 0.5;
    float perPixel = max(length(vec2(dFdx(inside), dFdy(inside))), 0.0001);
    fragColor = vec4(tint.rgb, tint.a * clamp(inside / perPixel + 0.5, 0.0, 1.0));
}
)";

// The discard matters although no colour is written, as it keeps those pixels out of the stencil.
constexpr std::string_view MaskShapeShader = R"(#shader UI/MaskShape
#queue transparent
#colorMask none
#pass
#vertex
#include <ui>
#fragment
#include <ui>
void main() {
    if (texture(_MainTex, uv).a < 0.5) discard;
    fragColor = vec4(0.0);
}
)";

// Fills the caller's static through the reference. The shader is looked up on each call while it
// is missing, so a material made too early still gets one. Changes to the result show wherever it
// is used.
Ref<Material> Shared(Ref<Material>& material, const char* shaderName) {
    if (!material) {
        material = Create<Material>();
        material->SetName(shaderName);
    }
    if (!material->shader) material->shader = Shader::Find(shaderName);
    return material;
}

}  // namespace

void UiMaterials::AddShaders() {
    // Goes in first, since all four texts include <ui>.
    Shader::AddInclude("ui", Include);
    for (std::string_view text : {DefaultShader, SplitAlphaShader, DistanceFieldShader, MaskShapeShader}) {
        Shader::AddBuiltIn(text);
    }
}

Ref<Material> UiMaterials::Default() {
    static Ref<Material> material;
    return Shared(material, "UI/Default");
}

Ref<Material> UiMaterials::SplitAlpha() {
    static Ref<Material> material;
    return Shared(material, "UI/SplitAlpha");
}

Ref<Material> UiMaterials::DistanceField() {
    static Ref<Material> material;
    return Shared(material, "UI/DistanceField");
}

Ref<Material> UiMaterials::MaskShape() {
    static Ref<Material> material;
    return Shared(material, "UI/MaskShape");
}

}  // namespace engine
