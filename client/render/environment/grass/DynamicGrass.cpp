/*
 * Mirrors the grass mode into two global shader keywords and, in the high mode, publishes this
 * object's position to the shaders on update. While the component is enabled, a subscription runs
 * ApplyMode after each camera. The mode present at creation counts as already applied.
 */
#include "client/render/environment/grass/DynamicGrass.h"

#include "engine/graphics/ShaderGlobals.h"
#include "engine/pipeline/Pipeline.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace lumora {

using namespace engine;

void DynamicGrass::Describe(TypeBuilder<DynamicGrass>& type) {
    type.Field("m_GrassMode", &DynamicGrass::m_GrassMode, Stored | Scripted)
        .Method("GetWaterMode", &DynamicGrass::GetWaterMode)
        .Method("ApplyMode", &DynamicGrass::ApplyMode);
}

void DynamicGrass::OnEnable() {
    afterCamera = Pipeline::afterCamera.Subscribe([this](Camera&) { ApplyMode(); });
}

void DynamicGrass::ApplyMode() {
    // The exchange records the new mode before the comparison, so one change writes the keywords
    // once and later cameras stop here.
    if (std::exchange(appliedMode, m_GrassMode) == m_GrassMode) return;
    ShaderGlobals::Keywords().Set("QUALITY_MID", m_GrassMode == GrassMode::Middle);
    ShaderGlobals::Keywords().Set("QUALITY_HIGH", m_GrassMode == GrassMode::High);
}

void DynamicGrass::OnUpdate() {
    if (m_GrassMode != GrassMode::High) return;
    ShaderGlobals::Properties().SetVector("_obstacle", Vec4(GetTransform().Position(), 0));
}

}  // namespace lumora
