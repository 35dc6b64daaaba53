#pragma once

#include "engine/ui/VertexEffect.h"

namespace lumora {

/// Replaces a graphic's colours by a blend from its lowest to its highest vertex. A mesh without height gets
/// the bottom colour.
class Gradient : public engine::VertexEffect {
public:
    static void Describe(engine::TypeBuilder<Gradient>& type);

    engine::Color32 TopColor() const { return topColor; }
    void SetTopColor(engine::Color32 value) { ChangeEffect(topColor, value); }
    engine::Color32 BottomColor() const { return bottomColor; }
    void SetBottomColor(engine::Color32 value) { ChangeEffect(bottomColor, value); }

    void ModifyMesh(engine::UiMesh& mesh) override;

private:
    engine::Color32 topColor{255, 255, 255};
    engine::Color32 bottomColor{0, 0, 0};
};

}  // namespace lumora
