#pragma once

#include "engine/ui/VertexEffect.h"

namespace lumora {

/// Moves each glyph further right than the one before it. The count runs on across lines, so it suits labels
/// of one line.
class TextSpacing : public engine::VertexEffect {
public:
    static void Describe(engine::TypeBuilder<TextSpacing>& type);

    float _textSpacing = 1;

    void ModifyMesh(engine::UiMesh& mesh) override;
};

}  // namespace lumora
