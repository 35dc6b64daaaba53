/*
 * Puts recoloured, shifted copies of a graphic's triangles behind the graphic itself. The mesh is
 * taken apart into a flat vertex stream, grows by one copy for each offset and is written back; a
 * shadow uses one offset and an outline four. Enabling or disabling an effect only marks the
 * graphic's mesh dirty, and the change shows once that mesh is rebuilt.
 */
#include "engine/ui/VertexEffect.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Graphic.h"

namespace engine {

void VertexEffect::Describe(TypeBuilder<VertexEffect>& type) {
    type.Base<UiComponent>();
}

void VertexEffect::OnEnable() {
    UiComponent::OnEnable();
    MarkGraphicDirty();
}

void VertexEffect::OnDisable() {
    UiComponent::OnDisable();
    MarkGraphicDirty();
}

void VertexEffect::MarkGraphicDirty() {
    if (auto* graphic = Owner().FindComponent<Graphic>()) graphic->MarkMeshDirty();
}

void ShadowEffect::Describe(TypeBuilder<ShadowEffect>& type) {
    using Self = ShadowEffect;
    type.Base<VertexEffect>()
        .Property("effectColor", &Self::EffectColor, &Self::SetEffectColor, Stored | Scripted)
        .Property("effectDistance", &Self::EffectDistance, &Self::SetEffectDistance, Stored | Scripted)
        .Property("useGraphicAlpha", &Self::UsesGraphicAlpha, &Self::SetUseGraphicAlpha, Stored | Scripted);
}

void ShadowEffect::ModifyMesh(UiMesh& mesh) {
    CastShadows(mesh, {&effectDistance, 1});
}

void ShadowEffect::CastShadow(std::vector<UiVertex>& stream, Color32 color, size_t first, size_t end,
                              Vec2 offset) const {
    end = std::min(end, stream.size());
    for (size_t index = first; index < end; ++index) {
        stream.push_back(stream[index]);
        // Taken only after the `push_back`, which may move the vertices. The slot in place becomes
        // the shadow and the appended copy stays unchanged, so the shadow comes earlier in the
        // stream.
        UiVertex& shadow = stream[index];
        const int alpha = useGraphicAlpha ? color.a * shadow.color.a / 255 : color.a;
        shadow.position += Vec3(offset, 0);
        shadow.color = {color.r, color.g, color.b, static_cast<uint8_t>(alpha)};
    }
}

void ShadowEffect::CastShadows(UiMesh& mesh, std::span<const Vec2> offsets) const {
    std::vector<UiVertex> stream = mesh.TriangleStream();
    const size_t count = stream.size();
    stream.reserve(count * (offsets.size() + 1));
    // Each pass shifts the last `count` vertices, which are still the untouched original. With 6
    // vertices and two offsets that is 0 to 5, then 6 to 11, and 12 to 17 stay as they were.
    for (const Vec2& offset : offsets)
        CastShadow(stream, ToColor32(effectColor), stream.size() - count, stream.size(), offset);
    mesh.SetTriangleStream(stream);
}

void OutlineEffect::Describe(TypeBuilder<OutlineEffect>& type) {
    type.Base<ShadowEffect>();
}

void OutlineEffect::ModifyMesh(UiMesh& mesh) {
    const Vec2 reach = EffectDistance();
    CastShadows(mesh, std::array{reach, Vec2(reach.x, -reach.y), Vec2(-reach.x, reach.y), -reach});
}

}  // namespace engine
