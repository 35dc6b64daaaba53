#pragma once

#include "engine/graphics/Material.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/geometry/UiMesh.h"

namespace engine {

/// Something that a canvas draws and that pointers can hit; an object shows only its first. By itself it is a
/// rectangle in one colour. It keeps its mesh until something marks that as dirty.
class Graphic : public UiComponent {
public:
    static void Describe(TypeBuilder<Graphic>& type);

    bool receivesHits = true;

    const Color& GetColor() const { return color; }
    void SetColor(const Color& value) { ChangeMesh(color, value); }
    /// Multiplies the finished mesh. It belongs to the control that this graphic shows the state of.
    const Color& Tint() const { return tint; }
    void SetTint(const Color& value) { ChangeCanvas(tint, value); }

    /// The one that was set, else `DefaultMaterial`. Setting none goes back to that.
    Ref<Material> GetMaterial() const { return material ? material : DefaultMaterial(); }
    void SetMaterial(Ref<Material> value) { ChangeCanvas(material, value); }
    bool IsMaskable() const { return maskable; }
    void SetMaskable(bool value) { ChangeCanvas(maskable, value); }

    /// The shader's "_MainTex" and "_AlphaTex". None leaves them to the material.
    virtual Ref<Texture> MainTexture() const { return {}; }
    virtual Ref<Texture> AlphaTexture() const { return {}; }
    /// Whether its origin is drawn on a whole pixel, which keeps bitmap glyphs sharp.
    virtual bool SnapsToPixels() const { return false; }
    /// Asked for a point that is inside the rectangle and its masks. It must leave the scene alone.
    virtual bool IsHitAt(Vec2 /*screenPoint*/, Ref<Camera> /*camera*/) { return true; }

    void MarkMeshDirty();
    void MarkAllDirty();
    /// The mesh with its vertex effects, built now if it is out of date.
    const UiMesh& BuiltMesh();
    const UiMesh& BuiltMesh(float canvasScale);

protected:
    /// Fills the empty mesh, in the rectangle's own space.
    virtual void PopulateMesh(UiMesh& mesh);
    virtual Ref<Material> DefaultMaterial() const;

    void OnEnable() override;
    void OnRectChanged() override { MarkMeshDirty(); }

    /// Pixels for each unit of the root canvas; 1 without one.
    float CanvasScale() const;
    /// Gives the rectangle that size, after drawing its anchors together.
    void TakeSize(Vec2 size);

    template <class T>
    void ChangeMesh(T& field, const std::type_identity_t<T>& value) {
        if (Assign(field, value)) MarkMeshDirty();
    }

    template <class T>
    void ChangeAll(T& field, const std::type_identity_t<T>& value) {
        if (Assign(field, value)) MarkAllDirty();
    }

private:
    Color color = Color::White();
    Color tint = Color::White();
    Ref<Material> material;
    bool maskable = true;

    UiMesh builtMesh;
    bool meshIsDirty = true;
    int builtRevision = 0;
    float builtScale = 0;
};

}  // namespace engine
