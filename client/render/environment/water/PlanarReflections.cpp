/*
 * Draws the scene mirrored in a flat surface and gives the picture to the water's materials. While
 * enabled, it listens for cameras about to be drawn; for the right viewer, Reflect sets up a
 * hidden second camera as the viewer's mirror image, renders it into a texture and hands that
 * over. The camera and the texture are made at the first reflection and reused until CleanUp,
 * which undoes everything and may be called repeatedly. BeginPlanarReflections fires after the
 * mirror camera is set up and before it renders, so listeners can still change it or stop the
 * pass.
 */
#include "client/render/environment/water/PlanarReflections.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

namespace {

constexpr const char* ReflectionKeyword = "_PLANAR_REFLECTION_CAMERA";
constexpr int ReflectRendererIndex = 3;
constexpr int ReflectDepthBits = 16;
constexpr float ReflectionCameraDepth = -10;
/// The clipping starts this far under the surface, so that no gap shows where things enter the water.
constexpr float ClipBelowSurface = 0.1f;

// The factor applies to width and height alike, so a quarter leaves a sixteenth of the pixels.
float ScaleOf(ResolutionMulltiplier multiplier) {
    switch (multiplier) {
        case ResolutionMulltiplier::Full: return 1;
        case ResolutionMulltiplier::Third: return 0.33f;
        case ResolutionMulltiplier::Quarter: return 0.25f;
        default: return 0.5f;
    }
}

// Reflects points in the plane, whose normal must have length 1. For a surface at height 2 the
// normal is (0, 1, 0) and the distance -2, so a point at height 5 goes to -5 + 4 = -1.
Mat4 MirrorMatrix(const Plane& plane) {
    Mat4 mirror(glm::mat3(1) - 2.0f * glm::outerProduct(plane.normal, plane.normal));
    mirror[3] = Vec4(-2 * plane.distance * plane.normal, 1);
    return mirror;
}

// The point is moved as a position and the normal as a direction, which the view's translation
// must not touch. The result holds the normal in xyz and the distance in w.
Vec4 PlaneInView(const Mat4& view, Vec3 point, Vec3 normal) {
    const Plane plane = Plane::Through(MultiplyPoint(view, point), Normalized(MultiplyVector(view, normal)));
    return {plane.normal, plane.distance};
}

}  // namespace

void PlanarReflectionSettings::Describe(TypeBuilder<PlanarReflectionSettings>& type) {
    using Self = PlanarReflectionSettings;
    type.Constructor<>()
        .Field("m_ResolutionMultiplier", &Self::m_ResolutionMultiplier, Stored | Scripted)
        .Field("m_ClipPlaneOffset", &Self::m_ClipPlaneOffset, Stored | Scripted)
        .Field("m_ReflectLayers", &Self::m_ReflectLayers, Stored | Scripted)
        .Field("skyColor", &Self::skyColor, Stored | Scripted)
        .Field("m_Shadows", &Self::m_Shadows, Stored | Scripted)
        .Field("renderSkyBox", &Self::renderSkyBox, Stored | Scripted)
        .Field("postProcess", &Self::postProcess, Stored | Scripted)
        .Field("useMipMap", &Self::useMipMap, Stored | Scripted);
}

void PlanarReflections::Describe(TypeBuilder<PlanarReflections>& type) {
    using Self = PlanarReflections;
    type.Field("m_settings", &Self::m_settings, Stored | Scripted)
        .Field("target", &Self::target, Stored | Scripted)
        .Field("m_planeOffset", &Self::m_planeOffset, Stored | Scripted)
        .Field("mainCamera", &Self::mainCamera, Stored | Scripted)
        .Field("mats", &Self::mats, Stored | Scripted)
        .Field("bendRenderer", &Self::bendRenderer, Stored | Scripted)
        .StaticEvent("BeginPlanarReflections", &BeginPlanarReflections)
        .Method("UseReflectRenderer", &Self::UseReflectRenderer)
        .Method("AssignRendererToCamera", &Self::AssignRendererToCamera);
}

// CreateCamera reads the index and AcquireTexture the depth, so a change reaches only a camera and
// a texture that are made after it.
void PlanarReflections::UseReflectRenderer(bool use) {
    renderIndex = use ? ReflectRendererIndex : 0;
    rtdepth = use ? ReflectDepthBits : 0;
}

void PlanarReflections::AssignRendererToCamera(Camera& camera, Ref<PipelineRenderer> renderer) {
    const Ref<PipelineSettings> settings = Pipeline::Settings();
    if (!settings)
        return Log::Error("A camera cannot be given a renderer while no pipeline settings are in use");
    // A renderer that is null or not in the settings leaves the camera as it was. If it is listed
    // twice, the later index wins.
    for (int index = 0; renderer && index < std::ssize(settings->renderers); ++index) {
        if (settings->renderers[index] == renderer) camera.rendererIndex = index;
    }
}

void PlanarReflections::OnEnable() {
    if (!mainCamera) mainCamera = Camera::Main();
    // Without a main camera at this moment nothing is subscribed, and there are no reflections
    // until the next enable.
    if (mainCamera)
        beforeCamera = Pipeline::beforeCamera.Subscribe([this](Camera& camera) { Reflect(camera); });
    // Lets the next CleanUp do its work again.
    isClean = false;
}

void PlanarReflections::Reflect(Camera& viewer) {
    // Passing over reflection cameras keeps the mirror camera from setting off a reflection of
    // itself.
    if (viewer.kind == CameraKind::Reflection || viewer.kind == CameraKind::Preview) return;
    // With a main camera set, other viewers get no pass of their own. If it is unset, any viewer
    // that got this far is served.
    if (mainCamera && mainCamera.Get() != &viewer) return;

    if (!_reflectionCamera) CreateCamera();
    MirrorCamera(viewer);
    if (!_reflectionTexture) AcquireTexture(viewer);
    // Set on each pass, after MirrorCamera has copied the viewer's settings.
    _reflectionCamera->target = _reflectionTexture;

    // One buffer is made at the first reflection and shared by every later pass and every
    // instance.
    static const auto context = std::make_shared<CommandBuffer>();
    EmitGuarded(BeginPlanarReflections, context, *_reflectionCamera);
    // A listener may have switched the reflections off.
    if (isClean || !_reflectionCamera) return;
    Pipeline::RenderSingleCamera(*_reflectionCamera, true);
    GiveToMaterials();
}

void PlanarReflections::CreateCamera() {
    const Ref<SceneObject> object = SceneObject::New("Planar Reflections");
    // The object survives a change of scene, so CleanUp has to destroy it explicitly.
    object->KeepAcrossScenes();
    object->GetTransform().SetPosition(GetTransform().Position());
    object->GetTransform().SetRotation(GetTransform().Rotation());
    _reflectionCamera = object->AddComponent<Camera>([this](Camera& camera) {
        camera.kind = CameraKind::Reflection;
        camera.depth = ReflectionCameraDepth;
        camera.needsOpaqueTexture = false;
        camera.needsDepthTexture = false;
        camera.postProcessing = m_settings.postProcess;
        camera.rendererIndex = renderIndex;
    });
    // Disabled, so that the pipeline does not draw it by itself; Reflect renders it by hand at the
    // right moment.
    _reflectionCamera->SetEnabled(false);
}

void PlanarReflections::MirrorCamera(const Camera& viewer) {
    const Transform& surface = target ? target->GetTransform() : GetTransform();
    // The surface is the target if there is one, otherwise this object. The plane offset lifts it
    // along the world's up axis, while the clip offset below moves it along the surface's own
    // normal.
    const Vec3 point = surface.Position() + Axis::Up * m_planeOffset;
    const Vec3 normal = surface.Up();
    const Vec3 offset = normal * m_settings.m_ClipPlaneOffset;

    Camera& mirror = *_reflectionCamera;
    // The copy comes first, so that the settings below override the viewer's.
    mirror.CopyFrom(viewer);
    if (!m_settings.renderSkyBox) {
        mirror.clear = CameraClear::Color;
        mirror.backgroundColor = m_settings.skyColor;
    }
    mirror.rendersShadows = m_settings.m_Shadows;
    mirror.cullingMask = m_settings.m_ReflectLayers;

    // The world is mirrored first and then seen through the viewer's own view. With the surface at
    // height 2, a point at height 0 is drawn where the viewer would see height 4.
    const Mat4 view = viewer.ViewMatrix() * MirrorMatrix(Plane::Through(point + offset, normal));
    mirror.SetViewMatrix(view);
    // The near plane is tilted to lie along the surface, so that what is under the water does not
    // show in the reflection. With a surface at height 2 and no offsets, drawing starts at 1.9.
    mirror.SetProjectionMatrix(
        viewer.ObliqueProjection(PlaneInView(view, point - Axis::Up * ClipBelowSurface + offset, normal)));

    const Vec3 eye = viewer.GetTransform().Position();
    // The transform follows too, mirrored in the horizontal plane through the point: over a
    // surface at height 2, an eye at height 5 goes to -1, and its forward has its y reversed.
    mirror.GetTransform().SetForward(viewer.GetTransform().Forward() * Vec3(1, -1, 1));
    mirror.GetTransform().SetPosition({eye.x, 2 * point.y - eye.y, eye.z});
}

void PlanarReflections::AcquireTexture(const Camera& viewer) {
    const auto reduced = [this](int pixels) {
        // A viewer 1920 pixels wide at render scale 1 gives 480 for a quarter. The lower limit of
        // 1 keeps a tiny viewer from asking for an empty texture.
        return std::max(1, ToInt(static_cast<float>(pixels) * Pipeline::RenderScale() *
                                 ScaleOf(m_settings.m_ResolutionMultiplier)));
    };
    // Borrowed rather than owned, and held across frames until CleanUp gives it back. The size is
    // therefore the viewer's at the first reflection.
    _reflectionTexture = RenderTexture::AcquireTemporary({.width = reduced(viewer.PixelWidth()),
                                                          .height = reduced(viewer.PixelHeight()),
                                                          .depthBits = rtdepth,
                                                          .mipmaps = m_settings.useMipMap});
    _reflectionTexture->SetName("PlanarReflections");
}

void PlanarReflections::GiveToMaterials() {
    // By index, because the scripts hear of the error and may change the list.
    for (std::size_t index = 0; index < mats.size(); ++index) {
        if (const Ref<Material> material = mats[index]) {
            material->SetTexture("_PlanarReflectionTexture", _reflectionTexture);
            material->SetKeyword(ReflectionKeyword, true);
        } else {
            // An empty entry is reported on every pass, and the entries after it still get the
            // texture.
            Log::Error("gameObject材质异常:{}", Owner().Name());
        }
    }
}

void PlanarReflections::CleanUp() {
    // The flag is set before anything else, so a repeated call returns at once, and Reflect can
    // tell that a listener cleaned up in the middle of its pass.
    if (std::exchange(isClean, true)) return;
    // The materials stop using the reflection before its texture is released below.
    for (const Ref<Material>& material : mats) {
        if (material) material->SetKeyword(ReflectionKeyword, false);
    }
    beforeCamera.Reset();
    // The member is emptied first, so a later Reflect makes a new camera instead of using the
    // destroyed one.
    if (const Ref<Camera> camera = std::exchange(_reflectionCamera, {})) {
        // The camera lets go of the texture before the texture is given back for others to use.
        camera->target = {};
        camera->Owner().Destroy();
    }
    RenderTexture::ReleaseTemporary(std::exchange(_reflectionTexture, {}));
}

}  // namespace lumora
