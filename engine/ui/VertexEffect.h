#pragma once

#include "engine/ui/UiComponent.h"
#include "engine/ui/geometry/UiMesh.h"

namespace engine {

/// Changes the mesh of its object's graphic after that has built it. Effects run in the order of the
/// components, and only while they are enabled.
class VertexEffect : public UiComponent {
public:
    static void Describe(TypeBuilder<VertexEffect>& type);

    /// It must leave the scene alone.
    virtual void ModifyMesh(UiMesh& mesh) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

    void MarkGraphicDirty();

    template <class T>
    void ChangeEffect(T& field, const std::type_identity_t<T>& value) {
        if (Assign(field, value)) MarkGraphicDirty();
    }
};

/// A shifted copy in one colour behind the graphic.
class ShadowEffect : public VertexEffect {
public:
    static void Describe(TypeBuilder<ShadowEffect>& type);

    const Color& EffectColor() const { return effectColor; }
    void SetEffectColor(const Color& value) { ChangeEffect(effectColor, value); }
    Vec2 EffectDistance() const { return effectDistance; }
    void SetEffectDistance(Vec2 value) { ChangeEffect(effectDistance, value); }
    /// Whether the copy fades with the graphic.
    bool UsesGraphicAlpha() const { return useGraphicAlpha; }
    void SetUseGraphicAlpha(bool value) { ChangeEffect(useGraphicAlpha, value); }

    void ModifyMesh(UiMesh& mesh) override;

protected:
    /// Appends unchanged copies of the vertices from `first` up to `end` of a triangle stream, and then
    /// shifts and recolours that range itself.
    void CastShadow(std::vector<UiVertex>& stream, Color32 color, size_t first, size_t end,
                    Vec2 offset) const;
    /// Puts a copy in the effect colour behind the mesh for each offset, the first lowest.
    void CastShadows(UiMesh& mesh, std::span<const Vec2> offsets) const;

private:
    Color effectColor{0, 0, 0, 0.5f};
    Vec2 effectDistance{1, -1};
    bool useGraphicAlpha = true;
};

/// Four shadows, one towards each corner.
class OutlineEffect : public ShadowEffect {
public:
    static void Describe(TypeBuilder<OutlineEffect>& type);

    void ModifyMesh(UiMesh& mesh) override;
};

}  // namespace engine
