#include "client/ui/effects/TextSpacing.h"

#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

namespace {

constexpr size_t IndicesPerGlyph = 6;

}  // namespace

void TextSpacing::Describe(TypeBuilder<TextSpacing>& type) {
    type.Base<VertexEffect>().Field("_textSpacing", &TextSpacing::_textSpacing, Stored);
}

void TextSpacing::ModifyMesh(UiMesh& mesh) {
    // From a copy, because the two triangles of a glyph share vertices that must move only once.
    const std::vector<UiVertex> stream = mesh.TriangleStream();
    for (size_t at = IndicesPerGlyph; at < stream.size(); ++at) {
        const size_t glyph = at / IndicesPerGlyph;
        mesh.vertices[mesh.indices[at]].position.x =
            stream[at].position.x + _textSpacing * static_cast<float>(glyph);
    }
}

}  // namespace lumora
