/*
 * Holds the camera's place in the list of enabled cameras and works out its matrices, rays and
 * conversions between world, viewport and screen. World points pass through the view matrix and
 * then the projection; the way back goes through a line of sight in view space. Both matrices and
 * the aspect can be overridden, and the conversions ask the getters, so they follow an override.
 * Screen functions only scale by the pixel size and leave the rest to their viewport counterparts.
 */
#include "engine/pipeline/Camera.h"

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/device/Screen.h"
#include "engine/pipeline/EnabledList.h"
#include "engine/pipeline/Pipeline.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// The limits that keep a projection invertible, whatever the fields hold.
constexpr float SmallestLength = 1e-4f;
constexpr float LargestLength = 1e7f;
// In degrees. At 0 or 180 the tangent of half the angle is zero or has no bound, and the
// projection would break down.
constexpr float MinFieldOfView = 0.01f;
constexpr float MaxFieldOfView = 179;

Vec3 Unproject(const Mat4& inverseProjection, Vec2 viewport, float clipDepth) {
    // The viewport runs from 0 to 1 and clip space from -1 to 1, so 0.5 becomes 0.
    const Vec4 point = inverseProjection * Vec4(viewport * 2.0f - 1.0f, clipDepth, 1);
    return Vec3(point) / point.w;
}

/// The line of sight through a viewport point, in view space.
Ray SightLine(const Mat4& projection, Vec2 viewport) {
    const Mat4 inverse = glm::inverse(projection);
    const Vec3 nearest = Unproject(inverse, viewport, -1);
    // The second point is taken at clip depth 0, not at the far plane. With planes at 0.3 and 1000
    // it lies only about 0.6 ahead, so a huge far distance does not enter the subtraction.
    return {nearest, Normalized(Unproject(inverse, viewport, 0) - nearest)};
}

void DescribeOptics(TypeBuilder<Camera>& type) {
    type.Field("clear", &Camera::clear, Stored | Scripted)
        .Field("backgroundColor", &Camera::backgroundColor, Stored | Scripted)
        .Field("cullingMask", &Camera::cullingMask, Stored | Scripted)
        .Field("layerCullDistances", &Camera::layerCullDistances, Stored | Scripted)
        .Field("orthographic", &Camera::orthographic, Stored | Scripted)
        .Field("orthographicSize", &Camera::orthographicSize, Stored | Scripted)
        .Field("fieldOfView", &Camera::fieldOfView, Stored | Scripted)
        .Field("nearPlane", &Camera::nearPlane, Stored | Scripted)
        .Field("farPlane", &Camera::farPlane, Stored | Scripted)
        .Field("allowHdr", &Camera::allowHdr, Stored | Scripted)
        .Field("allowMultisampling", &Camera::allowMultisampling, Stored | Scripted);
}

void DescribePipelineData(TypeBuilder<Camera>& type) {
    type.Field("isOverlay", &Camera::isOverlay, Stored | Scripted)
        .Field("overlays", &Camera::overlays, Stored | Scripted)
        .Field("rendererIndex", &Camera::rendererIndex, Stored | Scripted)
        .Field("postProcessing", &Camera::postProcessing, Stored | Scripted)
        .Field("volumeMask", &Camera::volumeMask, Stored | Scripted)
        .Field("rendersShadows", &Camera::rendersShadows, Stored | Scripted)
        .Field("shadowDistance", &Camera::shadowDistance, Stored | Scripted)
        .Field("needsOpaqueTexture", &Camera::needsOpaqueTexture, Stored | Scripted)
        .Field("needsDepthTexture", &Camera::needsDepthTexture, Stored | Scripted)
        .Field("grabScreen", &Camera::grabScreen, Stored | Scripted)
        .Field("isCopySingleFrameColor", &Camera::isCopySingleFrameColor, Stored | Scripted)
        .Field("isCanDestorySFCRT", &Camera::isCanDestorySFCRT, Stored | Scripted)
        .Field("UIBackBlurType", &Camera::UIBackBlurType, Stored | Scripted)
        .Field("isCanDestoryUIBackBlur", &Camera::isCanDestoryUIBackBlur, Stored | Scripted)
        .Property("pipelineRenderer", &Camera::GetPipelineRenderer)
        .Method("AddOverlay", &Camera::AddOverlay);
}

void DescribeGeometry(TypeBuilder<Camera>& type) {
    type.Property("pixelWidth", &Camera::PixelWidth)
        .Property("pixelHeight", &Camera::PixelHeight)
        .Property("aspect", &Camera::Aspect, &Camera::SetAspect)
        .Property("viewMatrix", &Camera::ViewMatrix, &Camera::SetViewMatrix)
        .Property("projectionMatrix", &Camera::ProjectionMatrix, &Camera::SetProjectionMatrix)
        .Property("frustum", &Camera::GetFrustum)
        .Method("ObliqueProjection", &Camera::ObliqueProjection)
        .Method("WorldToViewportPoint", &Camera::WorldToViewportPoint)
        .Method("ViewportToWorldPoint", &Camera::ViewportToWorldPoint)
        .Method("WorldToScreenPoint", &Camera::WorldToScreenPoint)
        .Method("ScreenToWorldPoint", &Camera::ScreenToWorldPoint)
        .Method("ScreenToViewportPoint", &Camera::ScreenToViewportPoint)
        .Method("ViewportToScreenPoint", &Camera::ViewportToScreenPoint)
        .Method("ViewportPointToRay", &Camera::ViewportPointToRay)
        .Method("ScreenPointToRay", &Camera::ScreenPointToRay);
}

}  // namespace

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.StaticProperty("main", &Camera::Main)
        .StaticProperty("all", &Camera::All)
        .Field("kind", &Camera::kind, Stored | Scripted)
        .Field("depth", &Camera::depth, Stored | Scripted)
        .Field("target", &Camera::target, Stored | Scripted)
        .Method("CopyFrom", &Camera::CopyFrom)
        .Method("Render", &Camera::Render);
    DescribeOptics(type);
    DescribePipelineData(type);
    DescribeGeometry(type);
}

Ref<Camera> Camera::Main() {
    // The list is in the order of enabling, so among several tagged cameras the one enabled first
    // wins.
    for (const Ref<Camera>& camera : All()) {
        if (camera->Owner().Tag() == "MainCamera") return camera;
    }
    return {};
}

// This is the live list. A loop that may enable or disable cameras must run over a copy, as both
// change it.
const std::vector<Ref<Camera>>& Camera::All() {
    return EnabledList<Camera>();
}

void Camera::OnEnable() {
    EnabledList<Camera>().emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(EnabledList<Camera>(), Ref(this));
}

void Camera::CopyFrom(const Camera& other) {
    // Assigns the `CameraOptics` part alone; together with the three overrides below, that is all
    // that is copied. An override that is unset in the other camera becomes unset here.
    static_cast<CameraOptics&>(*this) = other;
    aspect = other.aspect;
    viewMatrix = other.viewMatrix;
    projectionMatrix = other.projectionMatrix;
}

void Camera::Render() {
    Pipeline::RenderCamera(*this);
}

void Camera::AddOverlay(Camera& overlay) {
    // A camera must not become its own overlay.
    if (&overlay == this) return;
    std::erase(overlays, nullptr);
    overlay.isOverlay = true;
    // Adding an overlay twice keeps one entry, at its first position.
    if (std::ranges::find(overlays, Ref(&overlay)) == overlays.end()) overlays.emplace_back(overlay);
}

Ref<PipelineRenderer> Camera::GetPipelineRenderer() const {
    const Ref<PipelineSettings> settings = Pipeline::Settings();
    return settings ? settings->RendererAt(rendererIndex) : nullptr;
}

int Camera::PixelWidth() const {
    return target ? target->Width() : Screen::Width();
}

int Camera::PixelHeight() const {
    return target ? target->Height() : Screen::Height();
}

Vec3 Camera::PixelScale() const {
    // The third part is 1 so that depth passes through unchanged: at 1920 by 1080, screen (960,
    // 540, 5) is viewport (0.5, 0.5, 5).
    return {PixelWidth(), PixelHeight(), 1};
}

float Camera::Aspect() const {
    if (aspect) return Clamp(*aspect, SmallestLength, LargestLength);
    // Converted first, since whole-number division would turn 1920 / 1080 into 1.
    return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight());
}

Mat4 Camera::ViewMatrix() const {
    if (viewMatrix) return *viewMatrix;
    const Transform& transform = GetTransform();
    // The transform looks along +z and view space along -z, hence the flipped axis: a point 5
    // ahead gets z = -5. The scale of the object is left out.
    return glm::affineInverse(Compose(transform.Position(), transform.Rotation(), {1, 1, -1}));
}

Mat4 Camera::ProjectionMatrix() const {
    if (projectionMatrix) return *projectionMatrix;
    // An orthographic camera may have its near plane behind it; a perspective one needs a positive
    // distance.
    const float nearest = Clamp(nearPlane, orthographic ? -LargestLength : SmallestLength, LargestLength);
    // The smallest gap grows with the near distance, because a fixed 0.0001 would be lost in
    // rounding. At 100000 neighbouring floats are about 0.008 apart, and the gap is about 10.
    const float farthest = Clamp(farPlane, nearest + SmallestLength * (1 + std::abs(nearest)), LargestLength);
    if (!orthographic) {
        const float angle = glm::radians(Clamp(fieldOfView, MinFieldOfView, MaxFieldOfView));
        return glm::perspectiveRH_NO(angle, Aspect(), nearest, farthest);
    }
    const float height = Clamp(orthographicSize, SmallestLength, LargestLength);
    // Both are half extents: size 5 with aspect 2 shows an area 20 wide and 10 high.
    const float width = height * Aspect();
    return glm::orthoRH_NO(-width, width, -height, height, nearest, farthest);
}

Mat4 Camera::ObliqueProjection(const Vec4& clipPlane) const {
    // glm stores columns, so the matrix is transposed to reach its rows. The plane must be given
    // in view space.
    Mat4 rows = glm::transpose(ProjectionMatrix());
    // The plane is scaled so that the far plane, which tilts with it, still holds the farthest corner.
    const Vec4 corner =
        glm::inverse(ProjectionMatrix()) * Vec4(glm::sign(clipPlane.x), glm::sign(clipPlane.y), 1, 1);
    // The depth row plus the w row now equals the scaled plane, so depth is -w exactly on the
    // plane, which thereby replaces the near plane. At the corner the scaled plane gives 2 and the
    // w row 1, so depth is 1, equal to w: the corner lies on the far plane.
    rows[2] = clipPlane * (2 / glm::dot(clipPlane, corner)) - rows[3];
    return glm::transpose(rows);
}

Frustum Camera::GetFrustum() const {
    // The product takes world points straight to clip space.
    return Frustum::Of(ProjectionMatrix() * ViewMatrix());
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec4 inView = ViewMatrix() * Vec4(world, 1);
    const Vec4 clip = ProjectionMatrix() * inView;
    // In perspective this is a point level with the camera, which has no place in the viewport and
    // could not be divided.
    if (clip.w == 0) return Vec3(0);
    // The third part is the distance along the viewing axis, not the clip depth. It is negative
    // behind the camera.
    return {Vec2(clip) / clip.w * 0.5f + 0.5f, -inView.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Ray sight = SightLine(ProjectionMatrix(), viewport);
    // The depth counts along the viewing axis, not along the slanted line, hence the division by
    // `direction.z`. With the near plane at 0.3 and depth 5 in the centre, (-5 + 0.3) / -1 gives
    // 4.7 steps from the near plane.
    const Vec3 inView = sight.PointAt((-viewport.z - sight.origin.z) / sight.direction.z);
    return MultiplyPoint(glm::inverse(ViewMatrix()), inView);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
    return screen / PixelScale();
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
    return viewport * PixelScale();
}

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
    const Ray sight = SightLine(ProjectionMatrix(), viewport);
    const Mat4 viewToWorld = glm::inverse(ViewMatrix());
    // The ray starts on the near plane, not at the camera's position. The direction is normalized
    // again because an overriding view matrix may hold a scale.
    return {MultiplyPoint(viewToWorld, sight.origin),
            Normalized(MultiplyVector(viewToWorld, sight.direction))};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    return ViewportPointToRay(screen / Vec2(PixelScale()));
}

}  // namespace engine
