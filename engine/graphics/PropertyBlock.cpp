/*
 * Keeps shader values in a list of entries sorted by name, with all their numbers in one shared
 * array. A setter finds or adds the entry and copies its floats into the stretch of `numbers` that
 * the entry owns; textures and buffers sit in the entry itself. Getters look the entry up the same
 * way and copy the floats out as the type asked for. One name can hold numbers, a texture and a
 * buffer at once, and setting one leaves the others alone.
 */
#include "engine/graphics/PropertyBlock.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "engine/graphics/ShaderBindings.h"

namespace engine {
namespace {

// A view of `value` itself, not a copy, so it must be used while `value` lives.
template <class Value>
std::span<const std::byte> BytesOf(const Value& value) {
    return std::as_bytes(std::span(&value, 1));
}

/// The first numbers as one value, filled up with zeros.
template <class Value>
Value ValueOf(std::span<const float> numbers) {
    // Three stored numbers 1, 2, 3 read as a `Vec4` give 1, 2, 3, 0; of a matrix, only the first
    // four are taken.
    std::array<float, sizeof(Value) / sizeof(float)> padded{};
    std::copy_n(numbers.begin(), std::min(numbers.size(), padded.size()), padded.begin());
    Value value;
    std::memcpy(static_cast<void*>(&value), padded.data(), sizeof value);
    return value;
}

}  // namespace

void PropertyBlock::Describe(TypeBuilder<PropertyBlock>& type) {
    DescribePropertySetters<std::identity{}>(type);
    type.Constructor<>()
        .Property("textures", &PropertyBlock::Textures, &PropertyBlock::SetTextures, Stored)
        .Method("GetFloat", &PropertyBlock::GetFloat)
        .Method("GetVector", &PropertyBlock::GetVector)
        .Method("GetColor", &PropertyBlock::GetColor)
        .Method("GetTexture", &PropertyBlock::GetTexture)
        .Method("Has", &PropertyBlock::Has)
        .Method("Clear", &PropertyBlock::Clear);
}

// A binary search in which `entry` is the start of the remaining range and `count` its length.
// Looking for id 12 among 2, 5, 9, 12: `half` is 2 and 9 is too small, so the range becomes the
// one entry after it, which matches. An empty list ends the loop before anything is read.
const PropertyBlock::Entry* PropertyBlock::Find(ShaderName name) const {
    // Written out, since every uniform of every draw comes through here.
    const Entry* entry = entries.data();
    for (std::size_t count = entries.size(); count > 0;) {
        const std::size_t half = count / 2;
        const int order = entry[half].name.Id() - name.Id();
        if (order == 0) return entry + half;
        if (order < 0) entry += half + 1;
        count = order < 0 ? count - half - 1 : half;
    }
    return nullptr;
}

// The reference holds only until the next entry is added, since inserting moves entries.
// `ShaderName` must sort in the order of its `Id()`: the place is found by the one and searched by
// the other.
PropertyBlock::Entry& PropertyBlock::FindOrAdd(ShaderName name) {
    if (const Entry* entry = Find(name)) return entries[entry - entries.data()];
    Entry added;
    added.name = name;
    return *entries.insert(std::ranges::lower_bound(entries, name, {}, &Entry::name), added);
}

void PropertyBlock::SetNumbers(ShaderName name, std::span<const std::byte> bytes) {
    Entry& entry = FindOrAdd(name);
    entry.count = static_cast<std::uint32_t>(bytes.size() / sizeof(float));
    // A float followed by a `Vec4` under the same name needs 4 places and has 1, so it gets new
    // room at the end and the old place lies idle until `Clear`. Five floats would then get 8
    // places. A shorter value lowers only `count` and keeps the room.
    if (entry.count > entry.capacity) {
        // Doubling bounds the room that a growing list leaves behind.
        entry.capacity = std::max(entry.count, 2 * entry.capacity);
        // An index rather than a pointer, so it survives the array's growth and the copying of the
        // block.
        entry.first = static_cast<std::uint32_t>(numbers.size());
        numbers.resize(numbers.size() + entry.capacity);
    }
    // With no bytes there may be no element at `first` to take the address of.
    if (!bytes.empty()) std::memcpy(&numbers[entry.first], bytes.data(), bytes.size());
}

void PropertyBlock::SetFloat(ShaderName name, float value) {
    SetNumbers(name, BytesOf(value));
}

void PropertyBlock::SetInt(ShaderName name, int value) {
    SetFloat(name, static_cast<float>(value));
}

void PropertyBlock::SetVector(ShaderName name, const Vec4& value) {
    SetNumbers(name, BytesOf(value));
}

void PropertyBlock::SetColor(ShaderName name, const Color& value) {
    SetNumbers(name, BytesOf(value));
}

void PropertyBlock::SetMatrix(ShaderName name, const Mat4& value) {
    SetNumbers(name, BytesOf(value));
}

void PropertyBlock::SetFloats(ShaderName name, std::span<const float> values) {
    SetNumbers(name, as_bytes(values));
}

void PropertyBlock::SetVectors(ShaderName name, std::span<const Vec4> values) {
    SetNumbers(name, as_bytes(values));
}

void PropertyBlock::SetColors(ShaderName name, std::span<const Color> values) {
    SetNumbers(name, as_bytes(values));
}

void PropertyBlock::SetTexture(ShaderName name, Ref<Texture> texture) {
    // An empty reference leaves the entry in place: `Has` stays true, while `Textures` skips the
    // name.
    FindOrAdd(name).texture = texture;
}

void PropertyBlock::SetBuffer(ShaderName name, Ref<GpuBuffer> buffer) {
    FindOrAdd(name).buffer = buffer;
}

float PropertyBlock::GetFloat(ShaderName name) const {
    return ValueOf<float>(GetFloats(name));
}

Vec4 PropertyBlock::GetVector(ShaderName name) const {
    return ValueOf<Vec4>(GetFloats(name));
}

Color PropertyBlock::GetColor(ShaderName name) const {
    return ValueOf<Color>(GetFloats(name));
}

std::span<const float> PropertyBlock::GetFloats(ShaderName name) const {
    const Entry* entry = Find(name);
    if (entry == nullptr) return {};
    // An entry with only a texture or buffer has a count of 0 and gives an empty span.
    return {numbers.data() + entry->first, entry->count};
}

Ref<Texture> PropertyBlock::GetTexture(ShaderName name) const {
    const Entry* entry = Find(name);
    return entry != nullptr ? entry->texture : Ref<Texture>();
}

Ref<GpuBuffer> PropertyBlock::GetBuffer(ShaderName name) const {
    const Entry* entry = Find(name);
    return entry != nullptr ? entry->buffer : Ref<GpuBuffer>();
}

// Both lists go together, because the entries index into `numbers`.
void PropertyBlock::Clear() {
    entries.clear();
    numbers.clear();
}

// Adds to what is set; names missing from the map keep their textures.
void PropertyBlock::SetTextures(const std::map<std::string, Ref<Texture>>& textures) {
    for (const auto& [name, texture] : textures) SetTexture(name, texture);
}

std::map<std::string, Ref<Texture>> PropertyBlock::Textures() const {
    std::map<std::string, Ref<Texture>> textures;
    for (const Entry& entry : entries) {
        if (entry.texture) textures.emplace(entry.name.Text(), entry.texture);
    }
    return textures;
}

}  // namespace engine
