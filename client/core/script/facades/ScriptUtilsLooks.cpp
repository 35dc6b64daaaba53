/*
 * Changes how UI graphics look: greying, tint, alpha, and the outline, shadow and gradient
 * effects. Greying combines one shared material, which GrayMaterial creates on demand and repairs,
 * with a vertex colour from GraySwitch that tells the shader whether to grey. The effect switches
 * all run through SwitchEffect, which adds a missing component before setting its enabled state.
 */
#include "client/core/script/facades/ScriptUtils.h"

#include "client/ui/effects/Gradient.h"
#include "engine/base/Error.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/VertexEffect.h"

namespace lumora {

using namespace engine;

namespace {

constexpr const char* GrayShaderName = "UI/DefaultGray";

/// The grey shader takes the green channel of the vertex colour as its switch.
Color GraySwitch(bool isNormal) {
    // False gives (1, 0, 1, 1) and true gives plain white. Both have alpha 1, so a tint or
    // transparency set earlier is overwritten and has to be applied again afterwards.
    return {1, isNormal ? 1.0f : 0.0f, 1, 1};
}

/// An outline is a kind of shadow, so only an effect of exactly the class counts.
template <class Effect>
void SwitchEffect(SceneObject& object, bool on) {
    const auto components = object.Components();
    // Compares type addresses for identity. With ShadowEffect requested on an object that has just
    // an OutlineEffect, the outline is passed over and a separate shadow is added.
    const auto found = std::ranges::find(components, &TypeOf<Effect>(),
                                         [](const Component* component) { return &component->GetType(); });
    const Ref<Component> effect =
        found != components.end() ? Ref(*found) : object.AddComponent(TypeOf<Effect>());
    // This also runs for a component added a moment ago, so switching off an effect the object
    // never had leaves a disabled one behind.
    effect->SetEnabled(on);
}

}  // namespace

void ScriptUtils::DescribeLooks(Builder& type) {
    type.StaticMethod("SetImageGray", &SetImageGray)
        .StaticMethod("SetObjectGray", &SetObjectGray)
        .StaticMethod("SetImageColor", &SetImageColor)
        .StaticMethod("SetRawImageColor", &SetRawImageColor)
        .StaticMethod("SetImageAlph", &SetImageAlph)
        .StaticMethod("SetOutLineColor", &SetOutLineColor)
        .StaticMethod("SetOutLine", &SetOutLine)
        .StaticMethod("SetTextShadow", &SetTextShadow)
        .StaticMethod("SetTextGriadient", &SetTextGriadient);
}

Ref<Material> ScriptUtils::GrayMaterial() {
    // The shader goes with its bundle at a restart.
    if (_grayMaterial && _grayMaterial->shader) return _grayMaterial;
    const Ref<Shader> shader = Shader::Find(GrayShaderName);
    // Throws before a material is created or changed, so a failed lookup leaves the cached state
    // as it was and a later call can try again.
    if (!shader) throw Error("the game has no shader \"{}\"", GrayShaderName);
    // An existing material is kept and just given the new shader, so graphics that already use it
    // recover without being assigned again.
    if (!_grayMaterial) _grayMaterial = Create<Material>();
    _grayMaterial->shader = shader;
    return _grayMaterial;
}

void ScriptUtils::SetImageGray(Image* image, bool isNormal) {
    if (!image) return;
    const Ref<Material> gray = GrayMaterial();
    // Skipped when the image already wears the grey material; otherwise greying twice would store
    // grey as the material to go back to.
    if (image->GetMaterial() != gray) _myMaterial = image->GetMaterial();
    image->SetMaterial(isNormal ? _myMaterial : gray);
    image->SetColor(GraySwitch(isNormal));
}

void ScriptUtils::SetObjectGray(SceneObject* object, bool isNormal) {
    Graphic* graphic = object ? object->FindComponent<Graphic>() : nullptr;
    if (!graphic) return;
    // The grey material is set in both cases, and the colour alone decides the look. Unlike
    // SetImageGray, this does not put an earlier material back.
    graphic->SetMaterial(GrayMaterial());
    graphic->SetColor(GraySwitch(isNormal));
}

void ScriptUtils::SetImageColor(Image& image, float r, float g, float b, float a) {
    image.SetColor({r, g, b, a});
}

void ScriptUtils::SetRawImageColor(RawImage& image, float r, float g, float b, float a) {
    image.SetColor({r, g, b, a});
}

void ScriptUtils::SetImageAlph(Image* image, float alpha) {
    // Red, green and blue are read back from the image and kept; a null image is ignored.
    if (image) image->SetColor(image->GetColor().WithAlpha(alpha));
}

void ScriptUtils::SetOutLineColor(SceneObject& object, float r, float g, float b, float a) {
    // Does nothing on an object without an outline. Call SetOutLine first if the component may not
    // exist yet.
    if (auto* outline = object.FindComponent<OutlineEffect>()) outline->SetEffectColor({r, g, b, a});
}

void ScriptUtils::SetOutLine(SceneObject& object, bool on) {
    SwitchEffect<OutlineEffect>(object, on);
}

void ScriptUtils::SetTextShadow(SceneObject& object, bool on) {
    SwitchEffect<ShadowEffect>(object, on);
}

void ScriptUtils::SetTextGriadient(SceneObject& object, bool on) {
    SwitchEffect<Gradient>(object, on);
}

}  // namespace lumora
