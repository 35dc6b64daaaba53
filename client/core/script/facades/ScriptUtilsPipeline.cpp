/*
 * Lets scripts switch rendering options on cameras, volumes, renderer features and layers.
 * Features are found by name through GetRendererFeature and then narrowed to the expected class,
 * and the Change methods built on that do nothing when the result is empty. Settings without which
 * the request makes no sense, such as the main camera or the default renderer, throw instead.
 */
#include "client/core/script/facades/ScriptUtils.h"
#include "client/render/AirDistortionFeature.h"
#include "client/render/DistortionObj.h"
#include "client/render/ScriptableRendererExtension.h"
#include "client/render/UIBackBlurFeature.h"
#include "client/render/VolumetricLightScattering.h"
#include "client/render/ZoomBlurRenderFeature.h"
#include "client/render/environment/grass/SceneVolumeLOD.h"
#include "engine/base/Error.h"
#include "engine/pipeline/Pipeline.h"
#include "engine/pipeline/PostEffects.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

namespace {

// The name is fixed here so that both distortion setters address the same feature. The result may
// be empty, and callers must test it before use.
Ref<AirDistortionFeature> DistortionOf(const PipelineRenderer& renderer) {
    return ScriptUtils::GetRendererFeature(renderer, "AirDistortionFeature").As<AirDistortionFeature>();
}

}  // namespace

void ScriptUtils::DescribePipeline(Builder& type) {
    type.StaticMethod("GetDepthOfFieldComponent", &GetDepthOfFieldComponent)
        .StaticMethod("SetVolumeComponentActive", &SetVolumeComponentActive)
        .StaticMethod("SetCameraGrabScreen", &SetCameraGrabScreen)
        .StaticMethod("GetRendererFeature", &GetRendererFeature)
        .StaticMethod("GetUIBackBlurFeature", &GetUIBackBlurFeature)
        .StaticMethod("GetZoomBlurRenderFeature", &GetZoomBlurRenderFeature)
        .StaticMethod("ChangeDistortionMat", &ChangeDistortionMat)
        .StaticMethod("ChangeDistortionMatIsFull", &ChangeDistortionMatIsFull)
        .StaticMethod("ChangeVolumetricLightScatteringMaxSamples", &ChangeVolumetricLightScatteringMaxSamples)
        .StaticMethod("ChangeTransparentReceiveShadowState", &ChangeTransparentReceiveShadowState)
        .StaticMethod("ChangeSceneVolumeLODInstanceLev", &ChangeSceneVolumeLODInstanceLev)
        .StaticMethod("SetEffectLayer", &SetEffectLayer)
        .StaticMethod("AddScreenPostProcessingComponent", &AddScreenPostProcessingComponent);
}

Ref<DepthOfField> ScriptUtils::GetDepthOfFieldComponent(SceneObject& object) {
    // Inactive children are searched too, so the volume is found even while its object is switched
    // off.
    const Ref<Volume> volume = object.GetComponentInChildren<Volume>(Inactive::Included);
    if (!volume || !volume->sharedProfile) return {};
    const Ref<DepthOfField> depthOfField = volume->sharedProfile->Find<DepthOfField>();
    // Looking the effect up also turns it off. The caller gets it inactive and enables it when
    // wanted, for example with SetVolumeComponentActive. The flag sits in the profile itself, so
    // other users of that profile see the change as well.
    if (depthOfField) depthOfField->active = false;
    return depthOfField;
}

void ScriptUtils::SetVolumeComponentActive(VolumeOverride* effect, bool active) {
    if (effect) effect->active = active;
}

void ScriptUtils::SetCameraGrabScreen(Camera* camera, bool grab) {
    // A null camera means the main camera, so scripts can leave it out. The error arises just when
    // there is no main camera either.
    if (!camera) camera = Camera::Main().Get();
    if (!camera) throw Error("there is no main camera");
    camera->grabScreen = grab;
}

Ref<RenderStep> ScriptUtils::GetRendererFeature(const PipelineRenderer& renderer, const std::string& name) {
    return ScriptableRendererExtension::GetRendererFeature(renderer, name);
}

Ref<UIBackBlurFeature> ScriptUtils::GetUIBackBlurFeature(const PipelineRenderer& renderer,
                                                         const std::string& name) {
    // The caller supplies the name, but the class is fixed: a feature found under that name still
    // has to be a UIBackBlurFeature.
    return GetRendererFeature(renderer, name).As<UIBackBlurFeature>();
}

Ref<ZoomBlurRenderFeature> ScriptUtils::GetZoomBlurRenderFeature(const PipelineRenderer& renderer,
                                                                 const std::string& name) {
    return GetRendererFeature(renderer, name).As<ZoomBlurRenderFeature>();
}

void ScriptUtils::ChangeDistortionMat(const PipelineRenderer& renderer, Ref<Material> material) {
    // Replaces the material reference on the feature; the material given before is not modified.
    if (const auto distortion = DistortionOf(renderer)) distortion->blitMat = material;
}

void ScriptUtils::ChangeDistortionMatIsFull(const PipelineRenderer& renderer, bool isFullScreen) {
    if (const auto distortion = DistortionOf(renderer)) distortion->ChangeIsFullScreen(isFullScreen);
}

void ScriptUtils::ChangeVolumetricLightScatteringMaxSamples(const PipelineRenderer& renderer, int count) {
    const auto shafts =
        GetRendererFeature(renderer, "VolumetricLightScattering").As<VolumetricLightScattering>();
    // The count is stored as given, with no limit applied here.
    if (shafts) shafts->_settings->maxNumSamples = count;
}

void ScriptUtils::ChangeTransparentReceiveShadowState(bool receive) {
    const Ref<PipelineSettings> settings = Pipeline::Settings();
    // Both the settings and their default renderer are checked before the write, so a pipeline
    // that is not set up gives a readable error.
    if (!settings || !settings->DefaultRenderer()) throw Error("the pipeline has no renderer");
    // Applies to the default renderer as a whole, not to one camera or object.
    settings->DefaultRenderer()->transparentsReceiveShadows = receive;
}

void ScriptUtils::ChangeSceneVolumeLODInstanceLev(const SceneObject& object, float level) {
    // Looks on the given object and skips the call when it carries no SceneVolumeLOD.
    if (const auto grader = object.GetComponent<SceneVolumeLOD>()) grader->SetInstanceLevel(level);
}

void ScriptUtils::SetEffectLayer(SceneObject& effect, int layer) {
    // Checked before the walk begins, so a bad number is met before any object in the tree has
    // changed.
    Layers::RequireValid(layer);
    effect.Walk(Inactive::Included, [layer](SceneObject& object) {
        // Decided object by object: with layer 5, an object carrying DistortionObj goes to
        // DistortionLayer and its plain children still go to 5. This keeps distortion parts on
        // their own layer whatever the script asks for.
        object.SetLayer(object.FindComponent<DistortionObj>() ? DistortionObj::DistortionLayer : layer);
    });
}

}  // namespace lumora
