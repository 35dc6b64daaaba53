/*
 * Thins a baked patch of grass to a chosen density and draws the rest in late update while the
 * last grading allows it. SetInstanceLevel rebuilds the drawn matrices from the full baked list,
 * and SetLODS sets the visibility flag from a level and an optional frustum. The two are
 * independent: a density change leaves the flag alone, and hiding keeps the thinned list.
 */
#include "client/render/environment/grass/GrassInstanceVolume.h"

#include "client/render/environment/DrawInstances.h"
#include "engine/graphics/Graphics.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

void GrassInstanceVolume::Describe(TypeBuilder<GrassInstanceVolume>& type) {
    using Self = GrassInstanceVolume;
    type.Field("instanceLevel", &Self::instanceLevel, Stored)
        .Field("grassMesh", &Self::grassMesh, Stored | Scripted)
        .Field("grassMaterial", &Self::grassMaterial, Stored | Scripted)
        .Field("matrices", &Self::matrices, Stored | Scripted)
        .Field("mode", &Self::mode, Stored | Scripted)
        .Field("bounds", &Self::bounds, Stored)
        .Field("size", &Self::size, Stored)
        .Field("maxLod", &Self::maxLod, Stored)
        .Field("screenRelativeTransitionHeight", &Self::screenRelativeTransitionHeight, Stored)
        .Field("Bounds", &Self::bounds, Scripted)
        .Field("Size", &Self::size, Scripted)
        .Field("MaxLod", &Self::maxLod, Scripted)
        .Field("ScreenRelativeTransitionHeight", &Self::screenRelativeTransitionHeight, Scripted)
        .Property("InstanceLevel", &Self::InstanceLevel, &Self::SetInstanceLevel)
        .Method("SetLODS", &Self::SetLODS, {Value()});
}

void GrassInstanceVolume::SetInstanceLevel(float level) {
    instanceLevel = level;
    const std::size_t total = matrices.size();
    // Rounding up lets a small level above 0 still keep an instance. The minimum guards against a
    // large total that rounds upwards as a float.
    const auto kept = std::min<std::size_t>(total, CeilToInt(static_cast<float>(total) * Clamp01(level)));
    m_instanceMatrices.clear();
    for (std::size_t index = 0; index < kept; ++index) {
        // This is index * total / kept, rounded up, which spreads the picks over the whole list.
        // With 10 matrices and a level of 0.35, kept is 4 and the picks are 0, 3, 5 and 8. When
        // kept is 0 the loop does not run, so nothing divides by zero.
        m_instanceMatrices.push_back(matrices[(index * total + kept - 1) / kept]);
    }
}

void GrassInstanceVolume::SetLODS(int level, const std::optional<Frustum>& planes) {
    if (level != lastLod) {
        drawInstanced = level < HiddenLevel;
        lastLod = level;
    }
    if (drawInstanced && planes && !planes->Intersects(bounds)) {
        drawInstanced = false;
        // Recording the hidden level makes a patch that comes back into view differ from lastLod,
        // which turns drawing on again. With the old level kept, the test above would see no
        // change and the patch would stay hidden.
        lastLod = HiddenLevel;
    }
    if (!Graphics::CanDraw()) drawInstanced = false;
}

void GrassInstanceVolume::OnStart() {
    if (grassMesh && grassMaterial && Graphics::CanDraw()) grassMaterial->instancing = true;
}

void GrassInstanceVolume::OnLateUpdate() {
    if (!drawInstanced) return;
    DrawInstances({.mesh = grassMesh, .material = grassMaterial, .properties = &block}, m_instanceMatrices,
                  {.shadowCasting = mode});
}

}  // namespace lumora
