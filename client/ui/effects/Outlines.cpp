/*
 * Builds outlines from shifted, recoloured copies of a mesh's own geometry, with shifts that are
 * scaled by the effect distance.
 */
#include "client/ui/effects/Outlines.h"

#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

void Outline8::Describe(TypeBuilder<Outline8>& type) {
    type.Base<ShadowEffect>().Method("ModifyMesh", &Outline8::ModifyMesh);
}

void Outline8::ModifyMesh(UiMesh& mesh) {
    if (!IsActiveAndEnabled()) return;
    std::array<Vec2, 8> offsets{{{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}};
    // Scales each axis on its own, so a distance of (2, 3) turns (-1, 1) into (-2, 3).
    for (Vec2& offset : offsets) offset *= EffectDistance();
    CastShadows(mesh, offsets);
}

void OutlineBold::Describe(TypeBuilder<OutlineBold>& type) {
    type.Base<ShadowEffect>().Field("shadowColor", &OutlineBold::shadowColor, Stored);
}

void OutlineBold::ModifyMesh(UiMesh& mesh) {
    std::vector<UiVertex> stream = mesh.TriangleStream();
    const size_t count = stream.size();
    const Vec2 up(0, EffectDistance().y);
    CastShadow(stream, ToColor32(EffectColor()), 0, count, -up);
    CastShadow(stream, ToColor32(EffectColor()), count, 2 * count, up);
    // Takes the same range as the call before it, so this shift adds to the one already made
    // there.
    CastShadow(stream, ToColor32(shadowColor), count, 2 * count, up);
    mesh.SetTriangleStream(stream);
}

}  // namespace lumora
