/*
 * Lets reflected code use shader names and property blocks. The conversion turns a text into a
 * ShaderName and back, which the setters below rely on for their first argument. Each setter finds
 * the owner's block through the member pointer given as template argument and forwards to the
 * block's method of the same name.
 */
#pragma once

#include "engine/graphics/PropertyBlock.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

/// Scripts and files give a shader name as its text.
template <>
struct Convert<ShaderName> {
    static constexpr ValueShape shape{ValueShape::Text};
    static ShaderName From(const Value& value) { return FromValue<std::string>(value); }
    static Value To(ShaderName name) { return name.Text(); }
};

/// Describes `SetFloat`, `SetColor` and their kin for a class that keeps a block in the field `Block`.
template <auto Block, class T>
void DescribePropertySetters(TypeBuilder<T>& type) {
    // Being static, it can be used by the lambdas below without a capture. It returns a reference,
    // so the setters change the owner's own block and not a copy.
    static constexpr auto of = [](T& owner) -> PropertyBlock& { return std::invoke(Block, owner); };
    type.Method("SetFloat", [](T& owner, ShaderName name, float value) { of(owner).SetFloat(name, value); })
        .Method("SetInt", [](T& owner, ShaderName name, int value) { of(owner).SetInt(name, value); })
        .Method("SetVector", [](T& owner, ShaderName name, Vec4 value) { of(owner).SetVector(name, value); })
        .Method("SetColor", [](T& owner, ShaderName name, Color value) { of(owner).SetColor(name, value); })
        .Method("SetFloats", [](T& owner, ShaderName name,
                                const std::vector<float>& values) { of(owner).SetFloats(name, values); })
        .Method("SetVectors", [](T& owner, ShaderName name,
                                 const std::vector<Vec4>& values) { of(owner).SetVectors(name, values); })
        .Method("SetTexture",
                [](T& owner, ShaderName name, Ref<Texture> value) { of(owner).SetTexture(name, value); })
        .Method("SetBuffer",
                [](T& owner, ShaderName name, Ref<GpuBuffer> value) { of(owner).SetBuffer(name, value); });
}

}  // namespace engine
