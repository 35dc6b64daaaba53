/*
 * Registers the camera types under the names given here, in groups: the game's cameras, their
 * helpers, and the viewing cameras. `RegisterCameraTypes` is the one entry point, and it registers
 * the physics and render types before the groups. Within the first group, `TargetCamera` comes
 * before `OrbitCamera`, which derives from it.
 */
#include "client/world/cameras/Types.h"

#include "client/render/Types.h"
#include "client/world/cameras/CameraEvents.h"
#include "client/world/cameras/CameraFollow.h"
#include "client/world/cameras/CameraFollowForScenePerson.h"
#include "client/world/cameras/CameraMarkers.h"
#include "client/world/cameras/CameraSetup.h"
#include "client/world/cameras/CameraShake.h"
#include "client/world/cameras/EditorFlyCamera.h"
#include "client/world/cameras/FlyCam.h"
#include "client/world/cameras/NewCameraFollow.h"
#include "client/world/cameras/SetCameraLuaParameter.h"
#include "client/world/cameras/SimpleFollowCamera.h"
#include "engine/physics/Types.h"
#include "engine/reflect/TypeBuilder.h"

using namespace engine;

namespace lumora {
namespace {

void RegisterGameCameras() {
    RegisterHiddenType<NodeData>("NodeData");
    RegisterType<CameraNode>("CameraNode");
    RegisterType<CameraSetup>("CameraSetup");
    // Has pure virtual methods, as `OrbitCamera` below does, so no object can be of exactly this
    // type. What is registered is the set of members that the concrete cameras share.
    RegisterHiddenType<TargetCamera>("TargetCamera");
    RegisterType<CameraFollow>("CameraFollow");
    // Each name is paired with its value by hand, so a new enumerator needs its own entry here.
    // The text "Terrian" matches the enumerator's spelling.
    RegisterEnum<OcclusionHandling>(
        "OcclusionHandling",
        {{"DoNothing", OcclusionHandling::DoNothing}, {"Terrian", OcclusionHandling::Terrian}},
        UnnamedValues::Taken);
    RegisterType<CameraViewFrustum>("CameraViewFrustum");
    // Its header is not included by name above but comes in through one of the others, and itself
    // brings in those of `CameraViewFrustum` and `TargetCamera`. Removing an include that seems
    // idle can therefore break these lines.
    RegisterHiddenType<OrbitCamera>("OrbitCamera");
    RegisterType<CameraFollowForScenePerson>("CameraFollowForScenePerson");
    RegisterType<NewCameraFollow>("NewCameraFollow");
}

void RegisterCameraHelpers() {
    using enum InCameraRectGOCullingEnum;
    RegisterType<CameraShake>("CameraShake");
    RegisterType<SetCameraLuaParameter>("SetCameraLuaParameter");
    RegisterType<CameraTimeScaleEvent>("CameraTimeScaleEvent");
    RegisterType<CameraZoomBlurEvent>("CameraZoomBlurEvent");
    // The `using enum` at the top of the function lets the values stand here without their long
    // prefix.
    RegisterEnum<InCameraRectGOCullingEnum>("InCameraRectGOCullingEnum", {{"AlphaTransport", AlphaTransport},
                                                                          {"CloseDistance", CloseDistance},
                                                                          {"ext1", ext1},
                                                                          {"ext2", ext2},
                                                                          {"ext3", ext3}});
    RegisterType<InCameraRectGOCullingType>("InCameraRectGOCullingType");
}

void RegisterViewingCameras() {
    // This one derives straight from `Component`, so it has none of the members that
    // `TargetCamera` registers.
    RegisterHiddenType<SimpleFollowCamera>("SimpleFollowCamera");
    RegisterHiddenType<VY_EditorFlyCamera>("VY_EditorFlyCamera");
    RegisterHiddenType<EditorFlyCamera>("EditorFlyCamera");
    RegisterHiddenType<WaypointCam>("WaypointCam");
    RegisterHiddenType<FlyCam>("FlyCam");
    RegisterHiddenType<SyncEditorSceneCamera>("SyncEditorSceneCamera");
}

}  // namespace

void RegisterCameraTypes() {
    RegisterPhysicsTypes();
    RegisterRenderTypes();
    RegisterGameCameras();
    RegisterCameraHelpers();
    RegisterViewingCameras();
}

}  // namespace lumora
