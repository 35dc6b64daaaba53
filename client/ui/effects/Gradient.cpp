/*
 * Recolours a mesh by height: each vertex's place between the lowest and the highest one gives its
 * share of the top colour.
 */
#include "client/ui/effects/Gradient.h"

#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

namespace {

// Mixes each channel on its own, alpha included, and in floats so that fractions of a step count:
// from 40 to 240 at a share of 0.25 gives 90.
Color32 Blend(Color32 from, Color32 to, float share) {
    const auto channel = [&](uint8_t Color32::* member) {
        return static_cast<uint8_t>(ToInt(Lerp<float>(from.*member, to.*member, share)));
    };
    return {channel(&Color32::r), channel(&Color32::g), channel(&Color32::b), channel(&Color32::a)};
}

}  // namespace

void Gradient::Describe(TypeBuilder<Gradient>& type) {
    type.Base<VertexEffect>()
        .Property("topColor", &Gradient::TopColor, &Gradient::SetTopColor, Stored | Scripted)
        .Property("bottomColor", &Gradient::BottomColor, &Gradient::SetBottomColor, Stored | Scripted)
        .Method("ModifyMesh", &Gradient::ModifyMesh);
}

void Gradient::ModifyMesh(UiMesh& mesh) {
    // The check for an empty mesh has to come before minmax, which needs at least one element.
    if (!IsActiveAndEnabled() || mesh.vertices.empty()) return;
    const auto heightOf = [](const UiVertex& vertex) { return vertex.position.y; };
    const auto [lowest, highest] = std::ranges::minmax(mesh.vertices, {}, heightOf);
    for (UiVertex& vertex : mesh.vertices) {
        vertex.color =
            Blend(bottomColor, topColor, InverseLerp(heightOf(lowest), heightOf(highest), heightOf(vertex)));
    }
}

}  // namespace lumora
