/*
 * Draws one camera in a fixed order: culling and planning, shadows, opaques, sky, copies for
 * shaders, transparents, screen effects. The plan settles the size, format and samples of the
 * picture, which decide whether drawing goes straight into the target or through a borrowed
 * texture. Enqueued passes run in the gaps between those stages, and `SetColor` keeps the frame
 * pointing at the texture that holds the current picture. The lists live in a workspace that
 * outlasts this object, so each renderer refills them.
 */
#include "engine/pipeline/CameraRenderer.h"

#include "engine/base/Log.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/ShaderGlobals.h"
#include "engine/pipeline/Atmosphere.h"
#include "engine/pipeline/Lighting.h"
#include "engine/pipeline/PostProcessing.h"
#include "engine/pipeline/Volume.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr int DepthBits = 24;

int ScaledEdge(int edge, float scale) {
    return Clamp(ToInt(static_cast<float>(edge) * scale), 1, Picture::MaxEdge);
}

}  // namespace

CameraRenderer::CameraRenderer(Camera& camera, Ref<RenderTexture> target, const PipelineSettings& settings,
                               CameraWorkspace& workspace)
    : camera(camera),
      target(target),
      settings(settings),
      workspace(workspace),
      frame(camera, workspace.visible, workspace.passes) {
    // The list may still hold the passes of the camera drawn before, and the destructor would
    // finish those with this frame.
    workspace.passes.clear();
}

CameraRenderer::~CameraRenderer() {
    // Finishes passes whether or not they ran, also when `Render` is left by an exception. Each
    // has its own guard, so a failing one doesn't keep the rest from finishing.
    for (RenderPass* pass : workspace.passes) Guarded([&] { pass->Finish(frame); });
    if (frame.hasOpaqueTexture) commands.ReleaseTemporary(CameraFrame::OpaqueTexture);
    if (hasDepthTexture) commands.ReleaseTemporary(CameraFrame::DepthTexture);
    commands.SetInvertCulling(false);
}

void CameraRenderer::Render(bool invertCulling) {
    // The order matters: the description depends on whether anything is visible and on grading,
    // depth of field forces a depth texture, and steps may read the description while they enqueue
    // passes.
    workspace.visible.CullFor(camera);
    FindScreenEffects();
    frame.description = ChooseDescription();
    frame.hasOpaqueTexture = Wants(camera.needsOpaqueTexture, settings.opaqueTexture);
    hasDepthTexture = hasDepthOfField || Wants(camera.needsDepthTexture, settings.depthTexture);
    CollectPasses();

    PublishLighting();
    DrawShadows();
    commands.SetInvertCulling(invertCulling);
    BeginColor();
    // The bound is exclusive: a pass placed exactly at `AfterOpaques` waits for the next call,
    // after the sky and the copies.
    RunPassesBefore(RenderPosition::AfterOpaques);
    DrawOpaques();
    DrawSky();
    CopyForShaders();
    RunPassesBefore(RenderPosition::AfterTransparents);
    DrawTransparents();
    RunPassesBefore(RenderPosition::AfterPostProcessing);
    FinishColor();
    RunPassesBefore(INT64_MAX);
}

void CameraRenderer::FindScreenEffects() {
    if (camera.postProcessing) {
        // The two questions below name no camera, so the volumes must be blended for this one
        // first. Without post-processing both flags stay false, while image effects still count.
        VolumeStack::BlendFor(camera);
        hasDepthOfField = HasDepthOfField();
        hasGrading = HasGrading();
    }
    workspace.imageEffects.clear();
    for (Component* component : camera.Owner().Components()) {
        auto* effect = dynamic_cast<ImageEffect*>(component);
        if (effect && effect->IsActiveAndEnabled()) workspace.imageEffects.push_back(effect);
    }
}

int CameraRenderer::ScreenEffectCount() const {
    // Each flag counts as 0 or 1: depth of field and two image effects make 3.
    return hasDepthOfField + hasGrading + static_cast<int>(workspace.imageEffects.size());
}

RenderTextureDescription CameraRenderer::ChooseDescription() const {
    RenderTextureDescription description = target->Description();
    // Depth is added only when there is something to draw, so an empty view doesn't need a texture
    // in between for this alone.
    if (!target->HasDepth() && !workspace.visible.IsEmpty()) description.depthBits = DepthBits;
    if (hasGrading && settings.hdr && camera.allowHdr) description.format = TextureFormat::RgbaHalf;
    // Overlays and cameras with their own target keep the target's size and sample count; render
    // scale and multisampling serve the others.
    if (camera.isOverlay || camera.target) return description;

    description.width = ScaledEdge(description.width, settings.RenderScale());
    description.height = ScaledEdge(description.height, settings.RenderScale());
    if (camera.allowMultisampling && settings.samples > 1) {
        // With 8 samples set and a maximum of 4 this gives 4, and never less than 1.
        description.samples = std::max(std::min(settings.samples, Graphics::MaxSamples()), 1);
    }
    return description;
}

bool CameraRenderer::Wants(std::optional<bool> byCamera, bool byPipeline) const {
    // The camera's own answer wins, even for an overlay; the pipeline's default applies only to
    // cameras that are not overlays.
    return byCamera.value_or(byPipeline && !camera.isOverlay);
}

void CameraRenderer::CollectPasses() {
    const Ref<PipelineRenderer> renderer = settings.RendererAt(camera.rendererIndex);
    if (!renderer) return;
    for (const Ref<RenderStep>& step : renderer->steps) {
        if (step) Guarded([&] { step->EnqueuePasses(frame); });
    }
}

void CameraRenderer::DrawShadows() {
    shadowMap = DrawShadowMap(frame, settings, workspace.shadowCasters);
    if (!shadowMap.Get()) return;
    const Ref<PipelineRenderer> renderer = settings.RendererAt(camera.rendererIndex);
    const bool onTransparents = !renderer || renderer->transparentsReceiveShadows;
    workspace.visible.lastShadowedQueue = onTransparents ? RenderQueue::Last : RenderQueue::LastOpaque;
}

void CameraRenderer::SetColor(Ref<RenderTexture> texture) {
    // Texture, description and published global change together, so a pass that asks for
    // `CopyDescription` late in the frame gets the size of the current picture.
    frame.color = texture;
    frame.description = texture->Description();
    ShaderGlobals::Properties().SetTexture(CameraFrame::FinalColorTexture, texture);
}

void CameraRenderer::BeginColor() {
    // A target 1920 wide at a render scale of 0.5 calls for 960, so the descriptions differ and a
    // texture is borrowed. Any screen effect needs one too, as it can't read and write the same
    // texture.
    const bool isDirect = frame.description == target->Description() && ScreenEffectCount() == 0;
    if (!isDirect) intermediate = BorrowedTexture(frame.description);
    SetColor(isDirect ? target : intermediate.Get());
    if (frame.hasOpaqueTexture)
        commands.AcquireTemporary(CameraFrame::OpaqueTexture, frame.CopyDescription());

    const CameraClear clear = camera.isOverlay ? CameraClear::Depth : camera.clear;
    const bool keepsColor = clear == CameraClear::Depth || clear == CameraClear::Nothing;
    // A borrowed texture starts without the picture below, which a camera that keeps the colour
    // has to show.
    if (keepsColor && !isDirect) commands.Blit(target, frame.color);
    frame.Bind(commands);
    // The copy above brings colour only, so borrowed depth is cleared even for `Nothing`; only
    // direct drawing can keep the target's depth.
    commands.Clear(keepsColor ? std::nullopt : std::optional(camera.backgroundColor),
                   clear != CameraClear::Nothing || !isDirect);
}

void CameraRenderer::RunPassesBefore(std::int64_t position) {
    while (passesRun < workspace.passes.size() && workspace.passes[passesRun]->position < position) {
        // The index moves on before the pass runs, so one that fails is not tried again. Binding
        // afterwards undoes whatever target or matrices the pass left set.
        RenderPass& pass = *workspace.passes[passesRun++];
        Guarded([&] { pass.Run(frame); });
        frame.Bind(commands);
    }
}

void CameraRenderer::DrawOpaques() {
    frame.DrawVisible(commands, {.maxQueue = RenderQueue::LastOpaque});
}

void CameraRenderer::DrawSky() {
    const Ref<Material> sky = Atmosphere::Current().sky;
    // Without a sky the background colour from the clear remains.
    if (!sky || camera.isOverlay || camera.clear != CameraClear::Sky) return;
    RenderState behindEverything;
    behindEverything.cull = CullMode::Off;
    // Since the opaques are drawn already, the depth test keeps the sky off the pixels they cover.
    behindEverything.depthTest = Comparison::LessEqual;
    behindEverything.depthWrite = false;
    commands.Draw({.mesh = Mesh::Quad(), .material = sky, .state = &behindEverything});
}

void CameraRenderer::CopyForShaders() {
    if (hasDepthTexture && frame.color->HasDepth()) {
        RenderTextureDescription description = frame.CopyDescription();
        description.format = TextureFormat::Depth;
        // Filtering would mix the depths of neighbouring surfaces into one that belongs to
        // neither.
        description.filter = TextureFilter::Point;
        commands.CopyDepth(*frame.color, *commands.AcquireTemporary(CameraFrame::DepthTexture, description));
    }
    if (frame.hasOpaqueTexture) {
        commands.Blit(frame.color,
                      commands.AcquireTemporary(CameraFrame::OpaqueTexture, frame.CopyDescription()));
        // The blit changed the target, and the transparents must go into `color` again.
        frame.Bind(commands);
    }
}

void CameraRenderer::DrawTransparents() {
    frame.DrawVisible(
        commands,
        {.minQueue = RenderQueue::LastOpaque + 1, .order = DrawOrder::Transparent, .includesPainters = true});
}

/// The last effect writes into the target, which saves the copy at the end.
template <class Apply>
void CameraRenderer::ApplyScreenEffect(Apply apply) {
    // With depth of field and grading the count is 2: the first call borrows a texture, the second
    // writes to the target. The count must therefore not change between calls.
    const bool isLast = ++effectsApplied == ScreenEffectCount();
    BorrowedTexture next = isLast ? BorrowedTexture() : BorrowedTexture(frame.CopyDescription());
    const Ref<RenderTexture> destination = isLast ? target : next.Get();
    // When an effect fails, the picture is passed on unchanged, so the next effect still has its
    // input.
    if (!Guarded([&] { apply(commands, *frame.color, *destination); }))
        commands.Blit(frame.color, destination);
    SetColor(destination);
    // The old texture was the effect's source, so it is given up only now that `color` points
    // elsewhere. After the last effect `next` is empty and nothing stays borrowed.
    intermediate = std::move(next);
}

void CameraRenderer::FinishColor() {
    if (hasDepthOfField) ApplyScreenEffect(ApplyDepthOfField);
    if (hasGrading) ApplyScreenEffect(ApplyGrading);
    for (ImageEffect* effect : workspace.imageEffects) {
        ApplyScreenEffect(std::bind_front(&ImageEffect::RenderImage, effect));
    }
    // True when no effect ran but a texture was borrowed, for instance for its size or samples.
    // The blit then brings the picture to the target.
    if (frame.color != target) {
        commands.Blit(frame.color, target);
        SetColor(target);
    }
    frame.Bind(commands);
}

}  // namespace engine
