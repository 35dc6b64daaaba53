#pragma once

#include <vector>

#include "engine/pipeline/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace lumora {

/// Fits the main light's shadow view, which looks along this object's z axis, tightly around chosen
/// renderers.
class CustomShadowBoxScript : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CustomShadowBoxScript>& type);

    std::vector<engine::Ref<engine::Renderer>> renderers;
    float orthographicSize = 1;
    float nearClipPlane = 0;
    float farClipPlane = 5;
    engine::Vec3 calcSizeOffset;  ///< Added to the near plane (x), the far plane (y) and the half size (z).
    bool isUpdateCalc = false;    ///< Whether it fits the box and writes the matrices every frame.
    engine::Vec3 worldScale{1, 1, 1};

    void SetRendererGos(const std::vector<engine::Ref<engine::SceneObject>>& objects);
    void ClearRenderers() { renderers.clear(); }
    /// Moves the object to the renderers' centre and sizes the view to hold them. Scripts spell it so.
    void CalaBoxInfo();
    /// Hands the view to the pipeline, which keeps it until it is written again.
    void CalcMatrix();
    void UpdateWorldScale();

protected:
    void OnEnable() override { UpdateWorldScale(); }

private:
    void OnUpdate() override;
};

}  // namespace lumora
