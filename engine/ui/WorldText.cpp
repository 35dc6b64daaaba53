/*
 * Keeps a mesh of glyph quads in step with the text, font and colour, and hands it over as a
 * drawing. The late update compares the wanted look with the one last built and lays the text out
 * again only when they differ or there is no mesh yet. Size stays out of that comparison, because
 * it enters through the matrix that both the bounds and the drawing use.
 */
#include "engine/ui/WorldText.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiMaterials.h"
#include "engine/ui/text/TextGenerator.h"

namespace engine {
namespace {

/// Glyphs are laid out at this size and then scaled. They are distance fields, so they stay sharp.
constexpr int LayoutSize = 64;

}  // namespace

void WorldText::Describe(TypeBuilder<WorldText>& type) {
    type.Base<Renderer>()
        .Field("text", &WorldText::text, Stored | Scripted)
        .Field("font", &WorldText::font, Stored | Scripted)
        .Field("size", &WorldText::size, Stored | Scripted)
        .Field("color", &WorldText::color, Stored | Scripted);
}

Bounds WorldText::WorldBounds() const {
    return (mesh ? mesh->LocalBounds() : Bounds()).Transformed(MeshToWorld());
}

void WorldText::AddDrawings(const Camera& /*camera*/, std::vector<Drawing>& drawings) {
    if (!mesh || !built.font || mesh->VertexCount() == 0) return;
    properties.SetTexture("_MainTex", built.font->GetTexture());
    const Ref<Material> material = SharedMaterial() ? SharedMaterial() : UiMaterials::DistanceField();
    // The drawing holds only a pointer to the properties, so they must outlive its use.
    drawings.push_back({{.mesh = mesh, .material = material, .properties = &properties}, MeshToWorld()});
}

void WorldText::OnDestroy() {
    DestroyIfAlive(mesh);
    Renderer::OnDestroy();
}

void WorldText::OnLateUpdate() {
    const Ref<Font> used = font ? font : Font::Default();
    if (!used) return;
    // The atlas generation is read before the layout, so if laying out the text changes it, the
    // next late update sees a difference and builds again.
    const Look wanted{text, used, used->Atlas().Generation(), color};
    if (wanted == built && mesh) return;
    built = wanted;
    BuildMesh();
}

Mat4 WorldText::MeshToWorld() const {
    // The default size of 0.5 gives 0.5 / 64, about 0.0078 for each layout unit.
    return glm::scale(GetTransform().LocalToWorld(), Vec3(size / LayoutSize));
}

void WorldText::BuildMesh() {
    TextGenerator generator;
    generator.Populate(text, {.atlas = &built.font->Atlas(),
                              .fontSize = LayoutSize,
                              .color = color,
                              .alignment = Alignment::MiddleCenter,
                              .horizontalOverflow = HorizontalOverflow::Overflow,
                              .verticalOverflow = VerticalOverflow::Overflow,
                              .distanceField = true});
    if (!mesh) mesh = Create<Mesh>();
    MeshData& glyphs = mesh->Edit();
    glyphs.Clear();
    for (const UiVertex& vertex : generator.Vertices()) {
        glyphs.positions.push_back(vertex.position);
        glyphs.colors.push_back(vertex.color);
        glyphs.uv0.push_back(vertex.uv0);
    }
    // Relies on four vertices for each glyph; the second quad gets 4, 5, 6, 6, 7, 4.
    for (uint32_t first = 0; first < glyphs.positions.size(); first += 4) {
        glyphs.indices.insert(glyphs.indices.end(),
                              {first, first + 1, first + 2, first + 2, first + 3, first});
    }
}

}  // namespace engine
