/*
 * Answers for a material's values by looking at its own properties first and at its shader's
 * defaults second, while setters change only its own. The scale and offset of a texture have no
 * fields: they share one vector property, with the scale in x and y and the offset in z and w. The
 * accessors for the main texture and color are the general ones with fixed names.
 */
#include "engine/graphics/Material.h"

#include <fmt/format.h>

#include "engine/graphics/ShaderBindings.h"

namespace engine {
namespace {

// "_MainTex" gives "_MainTex_ST". The buffer has no closing zero, so the view carries the length.
ShaderName ScaleAndOffsetName(ShaderName texture) {
    fmt::memory_buffer name;
    fmt::format_to(std::back_inserter(name), "{}_ST", texture.Text());
    return std::string_view(name.data(), name.size());
}

}  // namespace

void Material::Describe(TypeBuilder<Material>& type) {
    DescribePropertySetters<&Material::properties>(type);
    type.Constructor<Ref<Shader>>()
        .Field("shader", &Material::shader, Scripted)
        .Field("properties", &Material::properties, Stored)
        .Field("instancing", &Material::instancing, Scripted)
        .Property("queue", &Material::Queue, &Material::SetQueue)
        .Property("mainTexture", &Material::MainTexture, &Material::SetMainTexture)
        .Property("color", &Material::MainColor, &Material::SetMainColor)
        .Method("Copy", &Material::Copy)
        .Method("HasProperty", &Material::HasProperty)
        .Method("GetFloat", &Material::GetFloat)
        .Method("GetVector", &Material::GetVector)
        .Method("GetColor", &Material::GetColor)
        .Method("GetTexture", &Material::GetTexture)
        .Method("SetTextureScale", &Material::SetTextureScale)
        .Method("SetTextureOffset", &Material::SetTextureOffset)
        .Method("SetKeyword", &Material::SetKeyword)
        .Method("HasKeyword", &Material::HasKeyword);
}

Material::Material(Ref<Shader> shader) : shader(shader) {}

Ref<Material> Material::Copy() const {
    const Ref<Material> copy = Create<Material>();
    // CopyFrom leaves the name out, so it is set here.
    copy->SetName(Name());
    copy->CopyFrom(*this);
    return copy;
}

// A new member has to be added here too, or copies will lose it. Both materials then refer to the
// same shader.
void Material::CopyFrom(const Material& other) {
    shader = other.shader;
    properties = other.properties;
    keywords = other.keywords;
    state = other.state;
    instancing = other.instancing;
    queue = other.queue;
}

int Material::Queue() const {
    // 0 is a queue that was set; any negative value falls through to the shader.
    if (queue >= 0) return queue;
    return shader ? shader->Queue() : RenderQueue::Opaque;
}

const PropertyBlock& Material::BlockWith(ShaderName name) const {
    // The choice is made for each name. If neither block has it, the shader's defaults are
    // returned and HasProperty finds nothing there either. The reference may point into the
    // shader, so it should not be kept.
    return shader && !properties.Has(name) ? shader->Defaults() : properties;
}

Vec4 Material::ScaleAndOffset(ShaderName texture) const {
    const ShaderName name = ScaleAndOffsetName(texture);
    // Without the property a texture has the scale 1 and no offset.
    return HasProperty(name) ? GetVector(name) : Vec4(1, 1, 0, 0);
}

Vec2 Material::TextureScale(ShaderName texture) const {
    return Vec2(ScaleAndOffset(texture));
}

void Material::SetTextureScale(ShaderName texture, Vec2 scale) {
    // Both halves are written together, so the other one is read first. Setting the scale (2, 2)
    // over (1, 1, 0.5, 0) stores (2, 2, 0.5, 0). An offset that came from the shader's default
    // becomes the material's own this way.
    SetVector(ScaleAndOffsetName(texture), Vec4(scale, TextureOffset(texture)));
}

Vec2 Material::TextureOffset(ShaderName texture) const {
    const Vec4 both = ScaleAndOffset(texture);
    return {both.z, both.w};
}

void Material::SetTextureOffset(ShaderName texture, Vec2 offset) {
    SetVector(ScaleAndOffsetName(texture), Vec4(TextureScale(texture), offset));
}

Ref<Texture> Material::MainTexture() const {
    return GetTexture("_MainTex");
}

void Material::SetMainTexture(Ref<Texture> texture) {
    SetTexture("_MainTex", texture);
}

Color Material::MainColor() const {
    return GetColor("_Color");
}

void Material::SetMainColor(const Color& color) {
    SetColor("_Color", color);
}

}  // namespace engine
