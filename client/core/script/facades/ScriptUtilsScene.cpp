/*
 * Gives scripts control over the scene: main camera, fog, static batching, navigation links,
 * camera snapshots and bundle loading priority. Several methods write state that other code reads
 * later; ChangeSceneComplete, for one, refreshes the MainCamera that FollowTargetByUI relies on.
 * The snapshot texture and the parent object of the links are created on first use and then
 * reused.
 */
#include "client/core/script/facades/ScriptUtils.h"
#include "client/world/cameras/CameraRotationSlot.h"
#include "engine/assets/BundleRequests.h"
#include "engine/base/Error.h"
#include "engine/navigation/NavMeshLink.h"
#include "engine/pipeline/Atmosphere.h"
#include "engine/pipeline/Camera.h"
#include "engine/pipeline/StaticBatch.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RawImage.h"

namespace lumora {

using namespace engine;

namespace {

constexpr const char* LinkParentName = "OffMeshLinkParent";
constexpr int JumpArea = 2;
constexpr int SnapshotDepthBits = 24;
constexpr int NormalLoadingPriority = 2;

// The object gets its parent first and its position second, so the position is set with the parent
// already in place.
Ref<Transform> AddLinkEnd(Ref<SceneObject> parent, std::string name, Vec3 position) {
    Transform& end = SceneObject::New(std::move(name), parent)->GetTransform();
    end.SetPosition(position);
    return end;
}

}  // namespace

void ScriptUtils::DescribeScene(Builder& type) {
    type.StaticMethod("ChangeSceneComplete", &ChangeSceneComplete)
        .StaticMethod("SetFog", &SetFog)
        .StaticMethod("SceneObjCombine", &SceneObjCombine)
        .StaticMethod("AddOffMeshLink", &AddOffMeshLink)
        .StaticMethod("SetRawImageTex", &SetRawImageTex)
        .StaticMethod("SetLoadingPriority", &SetLoadingPriority)
        .StaticField("changeCameraRotate", &CameraRotationSlot::changeCameraRotate)
        .StaticField("isChangeCameraRotate", &CameraRotationSlot::isChangeCameraRotate)
        .StaticMethod("SetChangeCameraRotate", &CameraRotationSlot::SetChangeCameraRotate)
        .StaticMethod("SetChangeCameraRotate",
                      [](float x, float y, float z) { CameraRotationSlot::SetChangeCameraRotate({x, y, z}); })
        .StaticMethod("GetChangeCameraRotate", &CameraRotationSlot::GetChangeCameraRotate);
}

void ScriptUtils::ChangeSceneComplete() {
    // Must run once the new scene's camera exists; until then MainCamera keeps its former value.
    MainCamera = Camera::Main();
}

void ScriptUtils::SetFog(bool fog) {
    Atmosphere::Current().fog = fog;
}

void ScriptUtils::SceneObjCombine(SceneObject& root) {
    StaticBatch::CombineBelow(root);
}

Ref<SceneObject> ScriptUtils::AddOffMeshLink(Vec3 start, Vec3 end, const std::string& name) {
    // Checked before anything is created, so bad coordinates leave no stray objects in the scene.
    if (!IsFinite(start) || !IsFinite(end)) throw Error("the ends of the link \"{}\" are not finite", name);
    Ref<SceneObject> parent = SceneObject::Find(LinkParentName);
    if (!parent) parent = SceneObject::New(LinkParentName);
    // Reset before the ends are placed, since moving a parent afterwards would carry its children
    // along.
    parent->GetTransform().SetPosition({});

    const Ref<SceneObject> object = SceneObject::New(name, parent);
    // The lambda uses the arguments by reference. A link named "Jump" gets the ends "Jump_Start"
    // and "Jump_End", which are siblings of the link object under the shared parent, not its
    // children.
    object->AddComponent<NavMeshLink>([&](NavMeshLink& link) {
        link.start = AddLinkEnd(parent, name + "_Start", start);
        link.end = AddLinkEnd(parent, name + "_End", end);
        // One way: agents can cross from start to end but not back.
        link.bidirectional = false;
        link.area = JumpArea;
    });
    return object;
}

void ScriptUtils::SetRawImageTex(RawImage& image, Camera& camera) {
    // Created once at half the camera's size, so 1920x1080 gives 960x540, and at least 1 pixel
    // each way because 1 / 2 is 0. Later calls reuse it at that size even with another camera, and
    // images already showing it display the new snapshot.
    if (!_renderTexture) {
        _renderTexture =
            Create<RenderTexture>(RenderTextureDescription{.width = std::max(camera.PixelWidth() / 2, 1),
                                                           .height = std::max(camera.PixelHeight() / 2, 1),
                                                           .depthBits = SnapshotDepthBits});
    }
    camera.target = _renderTexture;
    // The camera must not go on drawing into the texture if rendering fails, so its target is
    // cleared before the error is passed on. The image is then left unchanged.
    try {
        camera.Render();
    } catch (...) {
        camera.target = {};
        throw;
    }
    camera.target = {};
    image.SetTexture(_renderTexture);
}

void ScriptUtils::SetLoadingPriority(int level) {
    // Levels below 2, negative ones included, mean Low; 2 and above mean High.
    bundleLoadPriority = level < NormalLoadingPriority ? LoadPriority::Low : LoadPriority::High;
}

}  // namespace lumora
