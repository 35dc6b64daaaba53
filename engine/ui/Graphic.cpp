/*
 * Builds the mesh of one UI graphic on demand and keeps it. Marking only raises a flag and tells
 * the canvas; the work is done when `BuiltMesh` is next called, which has `PopulateMesh` fill the
 * mesh and then passes it through the object's vertex effects.
 */
#include "engine/ui/Graphic.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/AssetRevision.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiMaterials.h"
#include "engine/ui/VertexEffect.h"

namespace engine {

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    // A copy must not pin the default material, so what is stored is only the one that was set.
    const auto ownMaterial = [](const Graphic& self) { return self.material; };
    type.Base<UiComponent>()
        .Field("receivesHits", &Graphic::receivesHits, Stored | Scripted)
        .Property("color", &Graphic::GetColor, &Graphic::SetColor, Stored | Scripted)
        .Property("material", ownMaterial, &Graphic::SetMaterial, Stored | Scripted)
        .Property("maskable", &Graphic::IsMaskable, &Graphic::SetMaskable, Stored | Scripted)
        .Property("drawnMaterial", &Graphic::GetMaterial)
        .Property("mainTexture", &Graphic::MainTexture)
        .Method("MarkAllDirty", &Graphic::MarkAllDirty);
}

void Graphic::MarkMeshDirty() {
    meshIsDirty = true;
    MarkCanvasDirty();
}

void Graphic::MarkAllDirty() {
    MarkMeshDirty();
    MarkLayoutDirty();
}

const UiMesh& Graphic::BuiltMesh() {
    return BuiltMesh(CanvasScale());
}

const UiMesh& Graphic::BuiltMesh(float canvasScale) {
    // The canvas scale is compared exactly, so going from 1 to 1.5 rebuilds the mesh even if
    // nothing marked it.
    if (!meshIsDirty && builtRevision == AssetRevision::Current() && builtScale == canvasScale)
        return builtMesh;
    // Lowered before the build, so that a mark made while the mesh is being filled survives and
    // causes another build.
    meshIsDirty = false;
    builtRevision = AssetRevision::Current();
    builtScale = canvasScale;

    builtMesh.Clear();
    PopulateMesh(builtMesh);
    // Each effect works on what the ones before it left, so component order matters.
    for (Component* component : Owner().Components()) {
        auto* effect = dynamic_cast<VertexEffect*>(component);
        if (effect && effect->IsActiveAndEnabled()) effect->ModifyMesh(builtMesh);
    }
    return builtMesh;
}

void Graphic::PopulateMesh(UiMesh& mesh) {
    mesh.AddRect(GetRectTransform().LocalRect(), ToColor32(color));
}

Ref<Material> Graphic::DefaultMaterial() const {
    return AlphaTexture() ? UiMaterials::SplitAlpha() : UiMaterials::Default();
}

void Graphic::OnEnable() {
    UiComponent::OnEnable();
    meshIsDirty = true;
}

float Graphic::CanvasScale() const {
    const Ref<Canvas> canvas = RootCanvas();
    return canvas ? canvas->ScaleFactor() : 1;
}

void Graphic::TakeSize(Vec2 size) {
    RectTransform& place = GetRectTransform();
    // With the anchors together their span is zero and the size delta is the whole size. Anchors
    // at 0 and 1 in a parent 300 wide would add 300 to it.
    place.SetAnchorMax(place.AnchorMin());
    place.SetSizeDelta(size);
}

}  // namespace engine
