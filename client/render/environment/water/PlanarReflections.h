#pragma once

#include <vector>

#include "engine/pipeline/Pipeline.h"
#include "engine/scene/SceneObject.h"

namespace lumora {

/// Scene files and scripts spell it so.
enum class ResolutionMulltiplier { Full, Half, Third, Quarter };

struct PlanarReflectionSettings {
    static void Describe(engine::TypeBuilder<PlanarReflectionSettings>& type);

    ResolutionMulltiplier m_ResolutionMultiplier = ResolutionMulltiplier::Third;
    float m_ClipPlaneOffset = 0.07f;
    engine::LayerMask m_ReflectLayers = engine::AllLayers;
    engine::Color skyColor;  ///< What stands in for the sky when that is not reflected.
    bool m_Shadows = false;
    bool renderSkyBox = false;
    bool postProcess = false;
    bool useMipMap = false;
};

/// Draws the scene mirrored in a plane just before the main camera draws, and gives that picture to the water
/// materials, which sample it at their own place on the screen.
///
/// The texture keeps the size of its first frame. One camera serves all instances, until one of them is
/// disabled.
class PlanarReflections : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<PlanarReflections>& type);

    /// Raised with the reflection camera just before it draws. The commands are the frame's own.
    static inline engine::Signal<std::shared_ptr<engine::CommandBuffer>, engine::Camera&>
        BeginPlanarReflections;
    static inline engine::Ref<engine::Camera> _reflectionCamera;

    PlanarReflectionSettings m_settings;
    engine::Ref<engine::SceneObject> target;  ///< Gives the plane its place and its up. None: its own object.
    float m_planeOffset = 0;
    engine::Ref<engine::Camera> mainCamera;  ///< The only camera with reflections. None: the main camera.
    std::vector<engine::Ref<engine::Material>> mats;
    engine::Ref<engine::PipelineRenderer> bendRenderer;  ///< Only scripts read it.

    /// Whether the next reflection camera uses the pipeline's renderer for reflections, and the next texture
    /// has depth.
    void UseReflectRenderer(bool use);
    /// Has the camera draw with that renderer, if the pipeline lists it.
    void AssignRendererToCamera(engine::Camera& camera, engine::Ref<engine::PipelineRenderer> renderer);

protected:
    void OnEnable() override;
    void OnDisable() override { CleanUp(); }
    void OnDestroy() override { CleanUp(); }

private:
    void Reflect(engine::Camera& viewer);
    void CreateCamera();
    void MirrorCamera(const engine::Camera& viewer);
    void AcquireTexture(const engine::Camera& viewer);
    void GiveToMaterials();
    void CleanUp();

    engine::Ref<engine::RenderTexture> _reflectionTexture;
    engine::Subscription beforeCamera;
    int renderIndex = 0;
    int rtdepth = 0;
    bool isClean = false;
};

}  // namespace lumora
