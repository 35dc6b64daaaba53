/*
 * Copies lightmap placements between renderers and a stored list. SaveLightmap fills the list from
 * the renderers below the owner, and LoadLightmap writes each entry back to the renderer it refers
 * to.
 */
#include "client/world/streaming/TemplateLightmapData.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace lumora {

void TemplateLightmapData::RendererInfo::Describe(TypeBuilder<RendererInfo>& type) {
    type.Field("renderer", &RendererInfo::renderer, Stored)
        .Field("lightmapIndex", &RendererInfo::lightmapIndex, Stored)
        .Field("lightmapOffsetScale", &RendererInfo::lightmapOffsetScale, Stored);
}

void TemplateLightmapData::Describe(TypeBuilder<TemplateLightmapData>& type) {
    type.Field("m_RendererInfo", &TemplateLightmapData::m_RendererInfo, Stored)
        .Method("LoadLightmap", &TemplateLightmapData::LoadLightmap)
        .Method("SaveLightmap", &TemplateLightmapData::SaveLightmap);
}

void TemplateLightmapData::LoadLightmap() {
    for (const RendererInfo& info : m_RendererInfo) {
        // An entry whose renderer is gone is passed over, and the rest still load.
        if (!info.renderer) continue;
        info.renderer->lightmapIndex = info.lightmapIndex;
        info.renderer->lightmapScaleOffset = info.lightmapOffsetScale;
    }
}

void TemplateLightmapData::SaveLightmap() {
    constexpr int NoLightmap = -1;
    // Without this, a second save would append to the old entries, and a renderer would be listed
    // twice.
    m_RendererInfo.clear();
    for (const Ref<Renderer>& renderer : Owner().GetComponentsInChildren<Renderer>()) {
        // A renderer without a lightmap gets no entry, so loading later leaves its index
        // untouched.
        if (renderer->lightmapIndex == NoLightmap) continue;
        m_RendererInfo.push_back({renderer, renderer->lightmapIndex, renderer->lightmapScaleOffset});
    }
}

}  // namespace lumora
