#pragma once

#include "engine/pipeline/Camera.h"
#include "engine/pipeline/Projector.h"

namespace lumora {

/// Cheap shadows for characters: a camera on its object draws them into a texture, which a projector throws
/// onto the terrain. It follows the main camera.
///
/// It switches its object off at its start. Whoever wants these shadows calls `DelayInit` and switches it on
/// again.
class ShadowProjector : public engine::Component {
public:
    enum class AntiAliasing { None = 1, Samples2 = 2, Samples4 = 4, Samples8 = 8 };

    static void Describe(engine::TypeBuilder<ShadowProjector>& type);

    engine::Ref<engine::Camera> MainCamera;
    /// Euler angles. The third is also how far along its own view the object stands from the main camera.
    engine::Vec3 ShadowRotation{50, -30, -20};
    float ShadowProjectionSize = 15;
    AntiAliasing RTAntiAliasing = AntiAliasing::None;
    engine::Vec2 _renderTextureSize{1024, 1024};
    engine::LayerMask CastShadowLayers = 0;
    engine::LayerMask IgnoreReceiveShadowLayers = 0;

    void DelayInit();
    /// These four need `DelayInit` first.
    void SetProjectorCount(float size) { projector->orthographicSize = size; }
    void SetIgnoreReceiveShadowLayers(engine::LayerMask mask) { projector->ignoredLayers = mask; }
    void SetCastShadowLayers(engine::LayerMask mask) { camera->cullingMask = mask; }
    void SetProjectorActive(bool active);

protected:
    void OnStart() override;
    void OnDestroy() override { DestroyIfAlive(texture); }

private:
    void OnLateUpdate() override;
    void CreateTexture();
    void SetUpProjector();
    void SetUpCamera();

    engine::Ref<engine::Projector> projector;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::RenderTexture> texture;
    bool isInitialised = false;
};

}  // namespace lumora
