#pragma once

#include <vector>

#include "engine/pipeline/Renderer.h"

namespace lumora {

/// Carries, in a chunk's template, where its renderers lie in the lightmaps of the scene that it was cut
/// from.
class TemplateLightmapData : public engine::Component {
public:
    struct RendererInfo {
        static void Describe(engine::TypeBuilder<RendererInfo>& type);

        engine::Ref<engine::Renderer> renderer;
        int lightmapIndex = 0;
        engine::Vec4 lightmapOffsetScale;
    };

    static void Describe(engine::TypeBuilder<TemplateLightmapData>& type);

    std::vector<RendererInfo> m_RendererInfo;

    /// Gives the renderers their recorded places. Runs by itself when the chunk is made.
    void LoadLightmap();
    /// Records anew the renderers below this object that have a lightmap.
    void SaveLightmap();

protected:
    void OnCreate() override { LoadLightmap(); }
};

}  // namespace lumora
