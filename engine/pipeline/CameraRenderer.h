#pragma once

#include <vector>

#include "engine/pipeline/BorrowedTexture.h"
#include "engine/pipeline/CameraFrame.h"
#include "engine/pipeline/ImageEffect.h"
#include "engine/pipeline/PipelineSettings.h"

namespace engine {

/// The lists that drawing a camera fills, kept from frame to frame for their memory.
struct CameraWorkspace {
    VisibleSet visible;
    VisibleSet shadowCasters;
    std::vector<RenderPass*> passes;
    std::vector<ImageEffect*> imageEffects;
};

/// Takes one camera through one frame. It draws straight into the target unless something asks for a texture
/// in between: another size, more samples, a missing depth buffer or a screen effect.
class CameraRenderer {
public:
    CameraRenderer(Camera& camera, Ref<RenderTexture> target, const PipelineSettings& settings,
                   CameraWorkspace& workspace);
    CameraRenderer(const CameraRenderer&) = delete;
    CameraRenderer& operator=(const CameraRenderer&) = delete;
    ~CameraRenderer();

    void Render(bool invertCulling);

private:
    void FindScreenEffects();
    int ScreenEffectCount() const;
    RenderTextureDescription ChooseDescription() const;
    bool Wants(std::optional<bool> byCamera, bool byPipeline) const;
    void CollectPasses();
    void DrawShadows();

    void BeginColor();
    void SetColor(Ref<RenderTexture> texture);
    void RunPassesBefore(std::int64_t position);
    void DrawOpaques();
    void DrawSky();
    void CopyForShaders();
    void DrawTransparents();
    void FinishColor();
    template <class Apply>
    void ApplyScreenEffect(Apply apply);

    Camera& camera;
    const Ref<RenderTexture> target;
    const PipelineSettings& settings;
    CameraWorkspace& workspace;
    CameraFrame frame;
    CommandBuffer commands{"Camera"};

    BorrowedTexture shadowMap;
    BorrowedTexture intermediate;
    bool hasDepthOfField = false;
    bool hasGrading = false;
    bool hasDepthTexture = false;
    int effectsApplied = 0;
    size_t passesRun = 0;
};

}  // namespace engine
