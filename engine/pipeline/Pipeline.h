#pragma once

#include <optional>

#include "engine/base/Signal.h"
#include "engine/pipeline/Camera.h"
#include "engine/pipeline/PipelineSettings.h"

namespace engine {

/// The main light's view of the scene, from which its shadow map is drawn.
struct ShadowMatrices {
    Mat4 view;
    Mat4 projection;
};

/// The forward renderer that draws every frame (docs/rendering.md). Main thread only.
class Pipeline {
public:
    static void Describe(TypeBuilder<Pipeline>& type);

    /// The built-in resource that is used until other settings are set.
    static constexpr const char* DefaultSettingsName = "Rendering/Default";

    /// The settings in use. Without any, cameras draw with the defaults and with no steps.
    static Ref<PipelineSettings> Settings();
    static void SetSettings(Ref<PipelineSettings> settings);
    static float RenderScale();
    static float DetailBias();

    /// Raised around each camera of `RenderFrame` and `Camera::Render`, overlays included. A listener may
    /// draw other cameras by hand.
    static inline Signal<Camera&> beforeCamera;
    static inline Signal<Camera&> afterCamera;
    /// Raised after the last camera, with the screen as the target, for what is drawn on top of everything.
    static inline Signal<CommandBuffer&> overScreen;

    /// When set, they take the place of the shadow view that the pipeline fits around each camera.
    static inline std::optional<ShadowMatrices> shadowMatrices;

    /// Draws all enabled cameras and raises the visibility notices. The frame loop calls it.
    static void RenderFrame();
    /// Draws one camera now, enabled or not, without its overlays and without the notices. A view matrix that
    /// mirrors needs `invertCulling`.
    static void RenderSingleCamera(Camera& camera, bool invertCulling = false);
    /// Draws a camera and its overlays now, with the notices. Throws when that camera is being drawn already.
    static void RenderCamera(Camera& camera);

    /// Has every camera draw something in this frame only. The property block and the instances are copied;
    /// nothing is allocated once the frames are alike.
    static void DrawOnce(const Drawing& drawing, const Placement& placement);
    /// The same for all submeshes of a mesh, within the mesh's own bounds.
    static void DrawMeshOnce(Ref<Mesh> mesh, const Mat4& objectToWorld, Ref<Material> material,
                             int layer = 0);
};

}  // namespace engine
