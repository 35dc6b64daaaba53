/*
 * Measures the engine's counters. The table `Counters` pairs a category and a name with a plain
 * function that works the number out; a recorder looks its function up once, when it is
 * constructed, and calls it for each reading. The functions walk the living objects to add up a
 * count or a size, copy a field of the last frame's drawing statistics, or ask the system or the
 * script heaps.
 */
#include "engine/statistics/StatisticRecorder.h"

#include "engine/animation/AnimationClip.h"
#include "engine/device/SystemInfo.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/script/ScriptState.h"

namespace engine {

namespace {

using Amount = std::int64_t;

constexpr int DepthBytesPerPixel = 4;

// Measures the elements in use, not the capacity reserved for them. At least one list must be
// given, since a fold over `+` has no value for none.
template <class... Lists>
Amount BytesOfLists(const Lists&... lists) {
    return (std::span(lists).size_bytes() + ...);
}

Amount BytesOfLevel(TextureFormat format, int width, int height) {
    // Widened before multiplying: 65536 by 65536 pixels make 4294967296, more than a 32-bit int
    // holds.
    const Amount pixels = static_cast<Amount>(width) * height;
    switch (format) {
        case TextureFormat::Alpha8: return pixels;
        case TextureFormat::Rgba8: return pixels * 4;
        case TextureFormat::RgbaHalf: return pixels * 8;
        // ASTC is stored in whole blocks, so the size follows from width and height and not from
        // the pixel count.
        case TextureFormat::Astc6x6: return AstcByteCount(width, height);
        case TextureFormat::Depth:
        case TextureFormat::ShadowMap: return pixels * DepthBytesPerPixel;
    }
    return 0;
}

/// The depth and multisample buffers that a render texture has besides its picture.
Amount BytesOfBuffers(const RenderTextureDescription& target) {
    const Amount picture = BytesOfLevel(target.format, target.width, target.height);
    const bool isColor = target.format != TextureFormat::Depth && target.format != TextureFormat::ShadowMap;
    // A depth or shadow-map target is itself the depth buffer and gets no second one. `depthBits`
    // only decides whether there is a buffer; its size is reckoned at `DepthBytesPerPixel`
    // whatever the number of bits.
    const Amount depth =
        isColor && target.depthBits > 0 ? BytesOfLevel(TextureFormat::Depth, target.width, target.height) : 0;
    // With several samples, picture and depth are both held once per sample, besides the plain
    // picture that `BytesOf` counts. An Rgba8 target of 1024 by 1024 with depth thus adds 4 MiB at
    // one sample and (4 + 4) * 4 = 32 MiB at four.
    return target.samples > 1 ? (picture + depth) * target.samples : depth;
}

Amount BytesOf(const Texture& texture) {
    Amount bytes = BytesOfLevel(texture.Format(), texture.Width(), texture.Height());
    // Each mipmap has a quarter of the pixels of the one before, and 1/4 + 1/16 + ... approaches
    // 1/3: 4194304 bytes grow to 5592405. Done before the buffers are added, so that they are not
    // enlarged too.
    if (texture.HasMipmaps()) bytes += bytes / 3;
    if (const auto* target = dynamic_cast<const RenderTexture*>(&texture))
        bytes += BytesOfBuffers(target->Description());
    return bytes;
}

Amount BytesOf(const Mesh& mesh) {
    const MeshData& data = mesh.Data();
    return BytesOfLists(data.positions, data.normals, data.tangents, data.colors, data.uv0, data.uv1,
                        data.boneIndices, data.boneWeights, data.indices, data.bindPoses);
}

Amount BytesOf(const AnimationClip& clip) {
    Amount bytes = 0;
    for (const Track& track : clip.Tracks()) bytes += BytesOfLists(track.times, track.values);
    return bytes;
}

// The cast also matches derived classes, so a sum over `Texture` takes in the render textures. The
// cost grows with the number of all objects, not only those of type `T`.
template <class T, class Measure>
Amount SumOverLiving(Measure measure) {
    Amount sum = 0;
    Object::ForEach([&](const Object& object) {
        if (const auto* match = dynamic_cast<const T*>(&object)) sum += measure(*match);
    });
    return sum;
}

// Walks all objects once for each kind.
template <class... Kinds>
Amount CountOf() {
    return (SumOverLiving<Kinds>([](const Kinds&) { return 1; }) + ...);
}

template <class Kind>
Amount MemoryOf() {
    return SumOverLiving<Kind>([](const Kind& asset) { return BytesOf(asset); });
}

Amount TexturesDrawn() {
    return SumOverLiving<Texture>(
        [](const Texture& texture) { return texture.WasDrawnInLastFrame() ? 1 : 0; });
}

Amount BytesOfTexturesDrawn() {
    return SumOverLiving<Texture>(
        [](const Texture& texture) { return texture.WasDrawnInLastFrame() ? BytesOf(texture) : 0; });
}

// The field is a template argument, so that each one yields a plain function that fits
// `Counter::measure`; a lambda that captured it would not convert to that pointer.
template <auto Field>
Amount Drawn() {
    return Graphics::LastFrame().*Field;
}

template <auto Report>
Amount Reported() {
    return static_cast<Amount>(Report());
}

struct Counter {
    StatisticCategory category;
    std::string_view name;
    Amount (*measure)();
};

using enum StatisticCategory;

constexpr Counter Counters[] = {
    {Render, "Used Textures Count", TexturesDrawn},
    {Render, "Used Textures Bytes", BytesOfTexturesDrawn},
    {Render, "Render Textures Count", CountOf<RenderTexture>},
    {Render, "Render Textures Bytes", MemoryOf<RenderTexture>},
    {Render, "Shadow Casters Count", Drawn<&DrawStatistics::shadowCasters>},
    {Render, "SetPass Calls Count", Drawn<&DrawStatistics::programChanges>},
    {Render, "Draw Calls Count", Drawn<&DrawStatistics::drawCalls>},
    {Render, "Total Batches Count", Drawn<&DrawStatistics::drawCalls>},  // Every batch is one draw call.
    {Render, "Vertices Count", Drawn<&DrawStatistics::vertices>},
    {Render, "Triangles Count", Drawn<&DrawStatistics::triangles>},
    {Memory, "System Used Memory", Reported<&SystemInfo::ResidentBytes>},
    {Memory, "Total Used Memory", Reported<&SystemInfo::UsedHeapBytes>},
    {Memory, "Total Reserved Memory", Reported<&SystemInfo::ReservedHeapBytes>},
    {Memory, "Texture Count", CountOf<Texture>},
    {Memory, "Texture Memory", MemoryOf<Texture>},
    {Memory, "Mesh Count", CountOf<Mesh>},
    {Memory, "Mesh Memory", MemoryOf<Mesh>},
    {Memory, "Material Count", CountOf<Material>},
    {Memory, "AnimationClip Count", CountOf<AnimationClip>},
    {Memory, "AnimationClip Memory", MemoryOf<AnimationClip>},
    // The scripts' heaps are the only collected ones.
    {Memory, "GC Used Memory", Reported<&ScriptState::BytesInUseOfAll>},
    {Memory, "GameObject Count", CountOf<SceneObject>},
    {Memory, "Scene Object Count", CountOf<SceneObject, Component>},
};

}  // namespace

// Category and name must both match exactly. Otherwise `measure` stays null, which `IsValid`
// reports. The name is only compared and not kept, so its text need not outlive the call.
StatisticRecorder::StatisticRecorder(StatisticCategory category, std::string_view name) {
    for (const Counter& counter : Counters) {
        if (counter.category == category && counter.name == name) measure = counter.measure;
    }
}

}  // namespace engine
