/*
 * Draws the shadow casters with an orthographic camera of its own into a texture and throws that
 * texture into the scene through a projector on the same object. The first initialisation sets the
 * layers, then builds the texture, the projector and the camera; the texture comes first because
 * the other two refer to it. Camera and projector share a transform and start with the same size,
 * so the shadows line up with their casters. Each late update moves that transform along with the
 * main camera.
 */
#include "client/render/environment/shadows/ShadowProjector.h"

#include "client/core/settings/LayerManager.h"
#include "client/resources/bundles/AssetBundleManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace lumora {

using namespace engine;

void ShadowProjector::Describe(TypeBuilder<ShadowProjector>& type) {
    using Self = ShadowProjector;
    type.Field("MainCamera", &Self::MainCamera, Stored | Scripted)
        .Field("ShadowRotation", &Self::ShadowRotation, Stored | Scripted)
        .Field("ShadowProjectionSize", &Self::ShadowProjectionSize, Stored | Scripted)
        .Field("RTAntiAliasing", &Self::RTAntiAliasing, Stored | Scripted)
        .Field("_renderTextureSize", &Self::_renderTextureSize, Stored | Scripted)
        .Field("CastShadowLayers", &Self::CastShadowLayers, Stored | Scripted)
        .Field("IgnoreReceiveShadowLayers", &Self::IgnoreReceiveShadowLayers, Stored | Scripted)
        .Method("DelayInit", &Self::DelayInit)
        .Method("SetProjectorCount", &Self::SetProjectorCount)
        .Method("SetIgnoreReceiveShadowLayers", &Self::SetIgnoreReceiveShadowLayers)
        .Method("SetCastShadowLayers", &Self::SetCastShadowLayers)
        .Method("SetProjectorActive", &Self::SetProjectorActive);
}

void ShadowProjector::OnStart() {
    Owner().SetActive(false);
}

void ShadowProjector::DelayInit() {
    // This stands before the early return, so that a later call can still find a main camera if
    // the first one found none.
    if (!MainCamera) MainCamera = Camera::Main();
    if (isInitialised) return;

    // Both masks replace whatever was stored in the fields, and must be set before the projector
    // and the camera take them over.
    CastShadowLayers = LayerManager::GetLayerMask({"MainPlayer", "Player", "Npc", "Monster"});
    IgnoreReceiveShadowLayers = LayerManager::GetLayerNoMask({"Terrain"});
    CreateTexture();
    SetUpProjector();
    SetUpCamera();
    isInitialised = true;
}

void ShadowProjector::CreateTexture() {
    texture = Create<RenderTexture>(RenderTextureDescription{.width = ToInt(_renderTextureSize.x),
                                                             .height = ToInt(_renderTextureSize.y),
                                                             .samples = static_cast<int>(RTAntiAliasing)});
    texture->SetName("ShadowRT");
    texture->wrap = TextureWrap::Repeat;
}

void ShadowProjector::SetUpProjector() {
    projector = Owner().GetOrAddComponent<Projector>();
    projector->orthographic = true;
    projector->orthographicSize = ShadowProjectionSize;
    projector->aspect = _renderTextureSize.x / _renderTextureSize.y;
    projector->ignoredLayers = IgnoreReceiveShadowLayers;
    // Without the material the projector is still configured, and only the material and its link
    // to the texture are left out.
    if (const Ref<Material> material = AssetBundleManager::ShadowProjectorMaterial) {
        projector->material = material;
        material->SetTexture("_ShadowTex", texture);
    }
}

void ShadowProjector::SetUpCamera() {
    camera = Owner().GetOrAddComponent<Camera>();
    camera->clear = CameraClear::Color;
    camera->backgroundColor = Color::Clear();
    camera->orthographic = true;
    camera->orthographicSize = ShadowProjectionSize;
    // This depth sorts below that of any ordinary camera, so the texture is drawn before the view
    // that shows it.
    camera->depth = static_cast<float>(std::numeric_limits<int>::min());
    camera->cullingMask = CastShadowLayers;
    camera->allowHdr = false;
    camera->allowMultisampling = false;
    camera->target = texture;
}

void ShadowProjector::SetProjectorActive(bool active) {
    projector->SetEnabled(active);
    camera->SetEnabled(active);
    // Disabling the component as well stops the following of the main camera. The object itself
    // stays active.
    SetEnabled(active);
}

void ShadowProjector::OnLateUpdate() {
    if (!MainCamera || !isInitialised) return;
    Transform& transform = GetTransform();
    // With the default of -20 the object stands 20 units behind the main camera, measured against
    // its own view direction.
    transform.SetPosition(MainCamera->GetTransform().Position() + transform.Forward() * ShadowRotation.z);
    transform.SetEulerAngles(ShadowRotation);
}

}  // namespace lumora
