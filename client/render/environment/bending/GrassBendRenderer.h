#pragma once

#include <map>
#include <vector>

#include "client/render/environment/bending/GrassBender.h"
#include "engine/pipeline/Camera.h"
#include "engine/scene/SceneObject.h"

namespace lumora {

/// Keeps a map, seen from above, of how the benders push the grass and stir the water around a target, and
/// hands it to the listed materials. The map is drawn only while some of the listed water lies within it.
///
/// There is one at a time: a new one destroys the last.
class GrassBendRenderer : public engine::Component {
public:
    using Benders = std::vector<engine::Ref<GrassBender>>;

    static void Describe(engine::TypeBuilder<GrassBendRenderer>& type);

    static constexpr const char* VECTOR_MAP_PARAM = "_BendMap";
    static constexpr const char* VECTOR_UV_PARAM = "_BendMapUV";
    static constexpr engine::Color neutralVector{0.5f, 0, 0.5f, 0};
    static constexpr int TexelsPerMeter = 16;

    /// Holds only the layers that have benders. It outlives scenes.
    static std::map<LayerType, Benders>& GrassBenders();
    static int BenderCount();
    static void RegisterBender(GrassBender& bender);
    static void UnRegisterBender(GrassBender& bender);

    static engine::Ref<GrassBendRenderer> GetInstance() { return m_instance; }
    /// A power of two from 256 to 2048 that suits a map of that reach.
    static int CalculateResolution(float extends);

    int rendererIndex = 2;  ///< Of the pipeline's renderer that has the step `DrawGrassBenders`.
    std::vector<engine::Ref<engine::Renderer>> waterMaterials;
    std::vector<engine::Ref<engine::Material>> grassMaterials;
    engine::LayerMask renderLayer = 0;
    float renderExtends = 32;  ///< Half the edge of the mapped square.
    int resolution = 512;      ///< Texels along an edge of the map that `Init` makes.
    engine::Ref<engine::Transform> followTarget;
    bool needFollow = true;  ///< Whether the main camera is followed when there is no target.
    bool debug = false;      ///< Only tools read this and the next.
    bool followSceneCamera = false;

    engine::Ref<engine::RenderTexture> vectorRT;
    engine::Ref<engine::Camera> renderCam;
    int m_resolution = 0;  ///< Those of the map in use.
    engine::Ref<engine::Transform> actualFollowTarget;
    engine::Vec3 targetPosition;
    engine::Bounds bounds;
    engine::Vec4 uv;                 ///< The square's least x and z, its edge, and 1.
    engine::Frustum frustrumPlanes;  ///< Scripts spell it so.
    bool m_isInit = false;

    void Init();

protected:
    void OnCreate() override;
    void OnEnable() override { Init(); }
    void OnDisable() override { Release(); }
    void OnDestroy() override { Release(); }

private:
    void OnUpdate() override;
    void AcquireMap();
    void CreateCamera();
    void Follow();
    void Feed(bool water, bool grass);
    void Release();

    static inline engine::Ref<GrassBendRenderer> m_instance;
};

}  // namespace lumora
