/*
 * Adds one pass to a camera's frame that draws the registered benders, layer by layer, into that
 * camera's target. Benders come from the static lists of `GrassBendRenderer`, and the frustum to
 * cull them by from its current instance.
 */
#include "client/render/environment/bending/DrawGrassBenders.h"

#include "client/render/environment/bending/GrassBendRenderer.h"
#include "engine/pipeline/CameraFrame.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

void DrawGrassBenders::Describe(TypeBuilder<DrawGrassBenders>& type) {
    type.Base<RenderStep>().Constant("AssetName", AssetName);
}

void DrawGrassBenders::AddPasses(CameraFrame& frame) {
    frame.Enqueue(m_ScriptablePass);
}

void DrawGrassBenders::Pass::Run(CameraFrame& frame) {
    const Ref<GrassBendRenderer> map = GrassBendRenderer::GetInstance();
    if (!map) return;
    CommandBuffer commands("Draw Grass Benders");
    for (const auto& [layer, benders] : GrassBendRenderer::GrassBenders()) {
        for (const Ref<GrassBender>& bender : benders) {
            // A listed bender may be gone or disabled, since `SwitchLayer` registers disabled ones
            // too.
            if (bender && bender->IsEnabled()) bender->Draw(commands, frame.camera, map->frustrumPlanes);
        }
    }
}

}  // namespace lumora
