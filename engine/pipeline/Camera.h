#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/graphics/RenderTexture.h"
#include "engine/pipeline/Drawable.h"
#include "engine/pipeline/Frustum.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

class Camera;
class PipelineRenderer;

enum class CameraKind {
    Game,
    SceneView,  ///< A tool's view into the scene.
    Preview,
    Reflection,
};

/// What a camera does to its target before it draws.
enum class CameraClear {
    Sky,  ///< The scene's sky, or the background colour when there is none.
    Color,
    Depth,
    Nothing,
};

/// What a game asks of the render steps for one camera. The pipeline only carries these.
struct CameraFlags {
    bool grabScreen = false;
    bool isCopySingleFrameColor = false;
    bool isCanDestorySFCRT = false;  ///< Scripts spell it so, and the next but one.
    int UIBackBlurType = 0;
    bool isCanDestoryUIBackBlur = false;
};

/// How a camera sees: all that `Camera::CopyFrom` copies.
struct CameraOptics {
    CameraClear clear = CameraClear::Sky;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    LayerMask cullingMask = AllLayers;
    /// For each layer, the distance beyond which its objects are not drawn; 0 leaves that to the far plane.
    std::array<float, Layers::Count> layerCullDistances{};

    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the height of the view.
    float fieldOfView = 60;      ///< Vertical.
    float nearPlane = 0.3f;
    float farPlane = 1000;

    bool allowHdr = true;
    bool allowMultisampling = true;
};

/// How the pipeline treats a camera.
struct CameraPipelineData : CameraFlags {
    /// An overlay is drawn only as part of another camera's `overlays`: onto that camera's finished picture,
    /// at full size and with the depth cleared.
    bool isOverlay = false;
    std::vector<Ref<Camera>> overlays;

    int rendererIndex = -1;  ///< Into `PipelineSettings::renderers`; any other number means the default.
    bool postProcessing = false;
    LayerMask volumeMask = AllLayers;
    bool rendersShadows = true;
    float shadowDistance = 0;  ///< Takes the place of the pipeline's when it is above 0.
    /// Whether "_CameraOpaqueTexture" and "_CameraDepthTexture" are made. None leaves it to the pipeline.
    std::optional<bool> needsOpaqueTexture;
    std::optional<bool> needsDepthTexture;
};

/// Draws the scene as seen along its object's z axis, once a frame while it is enabled.
///
/// Screen points are pixels and viewport points run from 0 to 1, both from the bottom left; their z is the
/// distance in front of the camera. The conversions also work where nothing is drawn.
class Camera : public Component, public CameraOptics, public CameraPipelineData {
public:
    static void Describe(TypeBuilder<Camera>& type);

    /// The first enabled camera whose object is tagged "MainCamera", or none.
    static Ref<Camera> Main();
    /// The enabled cameras, in the order of enabling.
    static const std::vector<Ref<Camera>>& All();

    CameraKind kind = CameraKind::Game;
    float depth = 0;            ///< Cameras draw from the lowest to the highest.
    Ref<RenderTexture> target;  ///< None: the screen.

    /// Takes the other's optics, aspect and matrix overrides; not its pose, target, depth or pipeline data.
    void CopyFrom(const Camera& other);
    /// Draws this camera and its overlays now, enabled or not.
    void Render();

    /// Appends to `overlays`, unless it is there already, and marks it as an overlay.
    void AddOverlay(Camera& overlay);
    /// None when there are no pipeline settings or they list no renderer.
    Ref<PipelineRenderer> GetPipelineRenderer() const;

    int PixelWidth() const;
    int PixelHeight() const;
    /// Width by height: that of the target, unless one was set. None goes back to the target's.
    float Aspect() const;
    void SetAspect(std::optional<float> value) { aspect = value; }

    /// From the world to view space, which looks down -z. A matrix that is set holds until none is set.
    Mat4 ViewMatrix() const;
    void SetViewMatrix(const std::optional<Mat4>& matrix) { viewMatrix = matrix; }
    Mat4 ProjectionMatrix() const;
    void SetProjectionMatrix(const std::optional<Mat4>& matrix) { projectionMatrix = matrix; }
    /// The projection with its near plane replaced by `clipPlane`: (normal, distance) in view space, with
    /// the normal pointing to the side that is kept.
    Mat4 ObliqueProjection(const Vec4& clipPlane) const;
    Frustum GetFrustum() const;

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;
    /// From the near plane into the scene.
    Ray ViewportPointToRay(Vec2 viewport) const;
    Ray ScreenPointToRay(Vec2 screen) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec3 PixelScale() const;

    std::optional<float> aspect;
    std::optional<Mat4> viewMatrix;
    std::optional<Mat4> projectionMatrix;
};

}  // namespace engine
