#pragma once

#include "engine/ui/VertexEffect.h"

namespace lumora {

/// Eight shadows, one towards each side and corner.
class Outline8 : public engine::ShadowEffect {
public:
    static void Describe(engine::TypeBuilder<Outline8>& type);

    void ModifyMesh(engine::UiMesh& mesh) override;
};

/// Thickens glyphs upwards and downwards in the effect colour, and puts a further copy in `shadowColor` at
/// twice the distance.
class OutlineBold : public engine::ShadowEffect {
public:
    static void Describe(engine::TypeBuilder<OutlineBold>& type);

    engine::Color shadowColor;

    void ModifyMesh(engine::UiMesh& mesh) override;
};

}  // namespace lumora
