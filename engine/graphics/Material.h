#pragma once

#include "engine/graphics/Shader.h"

namespace engine {

/// A shader with its values, keywords and render state. Values and keywords outlast a change of shader.
class Material : public Asset {
public:
    static void Describe(TypeBuilder<Material>& type);

    explicit Material(Ref<Shader> shader = {});

    Ref<Material> Copy() const;
    /// Becomes like `other` in all but the name.
    void CopyFrom(const Material& other);

    Ref<Shader> shader;        ///< Without one the material draws nothing.
    PropertyBlock properties;  ///< Only what was set; the getters below also see the shader's defaults.
    KeywordSet keywords;
    RenderState state;        ///< Over that of each pass.
    bool instancing = false;  ///< Whether instances share one draw call. Otherwise each takes its own.

    /// The shader's queue, unless one was set. -1 goes back to the shader's.
    int Queue() const;
    void SetQueue(int value) { queue = value; }

    void SetFloat(ShaderName name, float value) { properties.SetFloat(name, value); }
    void SetInt(ShaderName name, int value) { properties.SetInt(name, value); }
    void SetVector(ShaderName name, const Vec4& value) { properties.SetVector(name, value); }
    void SetColor(ShaderName name, const Color& value) { properties.SetColor(name, value); }
    void SetMatrix(ShaderName name, const Mat4& value) { properties.SetMatrix(name, value); }
    void SetTexture(ShaderName name, Ref<Texture> texture) { properties.SetTexture(name, texture); }
    void SetKeyword(ShaderName keyword, bool on) { keywords.Set(keyword, on); }

    /// Whether the name is set here or declared by the shader.
    bool HasProperty(ShaderName name) const { return BlockWith(name).Has(name); }
    float GetFloat(ShaderName name) const { return BlockWith(name).GetFloat(name); }
    Vec4 GetVector(ShaderName name) const { return BlockWith(name).GetVector(name); }
    Color GetColor(ShaderName name) const { return BlockWith(name).GetColor(name); }
    /// None unless one was set: a shader's default texture only fills in while drawing.
    Ref<Texture> GetTexture(ShaderName name) const { return properties.GetTexture(name); }
    bool HasKeyword(ShaderName keyword) const { return keywords.Has(keyword); }

    /// The two halves of the vector that is named as the texture with "_ST" added.
    Vec2 TextureScale(ShaderName texture) const;
    void SetTextureScale(ShaderName texture, Vec2 scale);
    Vec2 TextureOffset(ShaderName texture) const;
    void SetTextureOffset(ShaderName texture, Vec2 offset);

    /// "_MainTex" and "_Color".
    Ref<Texture> MainTexture() const;
    void SetMainTexture(Ref<Texture> texture);
    Color MainColor() const;
    void SetMainColor(const Color& color);

private:
    const PropertyBlock& BlockWith(ShaderName name) const;
    Vec4 ScaleAndOffset(ShaderName texture) const;

    int queue = -1;
};

}  // namespace engine
