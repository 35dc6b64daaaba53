#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "engine/graphics/GpuBuffer.h"
#include "engine/graphics/ShaderName.h"
#include "engine/graphics/Texture.h"

namespace engine {

/// Shader values by name. A plain value: setting a name again, refilling after `Clear` and assigning to a
/// block that was as large before allocate nothing. Numbers have no type of their own; the shader's uniform
/// gives them one.
class PropertyBlock {
public:
    static void Describe(TypeBuilder<PropertyBlock>& type);

    void SetFloat(ShaderName name, float value);
    /// Exact up to 2^24.
    void SetInt(ShaderName name, int value);
    void SetVector(ShaderName name, const Vec4& value);
    void SetColor(ShaderName name, const Color& value);
    void SetMatrix(ShaderName name, const Mat4& value);
    void SetFloats(ShaderName name, std::span<const float> values);
    void SetVectors(ShaderName name, std::span<const Vec4> values);
    void SetColors(ShaderName name, std::span<const Color> values);
    void SetTexture(ShaderName name, Ref<Texture> texture);
    void SetBuffer(ShaderName name, Ref<GpuBuffer> buffer);

    /// A name that is not set reads as zeros, or as none.
    float GetFloat(ShaderName name) const;
    Vec4 GetVector(ShaderName name) const;
    Color GetColor(ShaderName name) const;
    /// All the numbers under a name, however they were set. Valid until the block changes.
    std::span<const float> GetFloats(ShaderName name) const;
    Ref<Texture> GetTexture(ShaderName name) const;
    Ref<GpuBuffer> GetBuffer(ShaderName name) const;

    bool Has(ShaderName name) const { return Find(name) != nullptr; }
    bool IsEmpty() const { return entries.empty(); }
    void Clear();

    /// Every texture that is set, by its name.
    std::map<std::string, Ref<Texture>> Textures() const;
    void SetTextures(const std::map<std::string, Ref<Texture>>& textures);

private:
    struct Entry {
        ShaderName name;
        std::uint32_t first = 0;  ///< Into `numbers`.
        std::uint32_t count = 0;
        std::uint32_t capacity = 0;
        Ref<Texture> texture;
        Ref<GpuBuffer> buffer;
    };

    const Entry* Find(ShaderName name) const;
    Entry& FindOrAdd(ShaderName name);
    void SetNumbers(ShaderName name, std::span<const std::byte> bytes);

    std::vector<Entry> entries;  ///< Sorted by name.
    std::vector<float> numbers;
};

}  // namespace engine
