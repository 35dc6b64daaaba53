/*
 * Moves the UI overlay to whichever camera shows the scene and falls back to the default camera
 * when there is none. Two paths lead to HandUiTo: a loaded scene makes CameraSetup look up the
 * main camera, and a CameraNode offers its own camera when it starts. The node finds the setup
 * through the static instance, so its offer is skipped when no setup has been created yet.
 */
#include "client/world/cameras/CameraSetup.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scenes.h"

using namespace engine;

namespace lumora {

void NodeData::Describe(TypeBuilder<NodeData>& type) {
    type.Field("pos", &NodeData::pos, Stored)
        .Field("rot", &NodeData::rot, Stored)
        .Field("near", &NodeData::near, Stored)
        .Field("far", &NodeData::far, Stored)
        .Field("fov", &NodeData::fov, Stored)
        .Field("hdr", &NodeData::hdr, Stored)
        .Field("renderShadow", &NodeData::renderShadow, Stored)
        .Field("requireOpaqueTexture", &NodeData::requireOpaqueTexture, Stored)
        .Field("requireDepthTexture", &NodeData::requireDepthTexture, Stored);
}

void CameraNode::Describe(TypeBuilder<CameraNode>& type) {
    type.Field("node", &CameraNode::node, Stored).Method("GetCamera", &CameraNode::GetCamera);
}

void CameraNode::OnCreate() {
    m_Camera = Owner().GetComponent<Camera>();
    if (!m_Camera) SetEnabled(false);
}

void CameraNode::OnStart() {
    if (m_Camera && CameraSetup::instance) CameraSetup::instance->AddToCameraStack(*this);
}

void CameraSetup::Describe(TypeBuilder<CameraSetup>& type) {
    type.StaticField("instance", &instance)
        .Field("defaultCamera", &CameraSetup::defaultCamera, Stored | Scripted)
        .Field("sceneCamera", &CameraSetup::sceneCamera, Scripted)
        .Field("uiCamera", &CameraSetup::uiCamera, Stored | Scripted)
        .Method("UpdateCameraStack", &CameraSetup::UpdateCameraStack)
        .Method("AddToCameraStack", &CameraSetup::AddToCameraStack);
}

void CameraSetup::UpdateCameraStack() {
    sceneCamera = Camera::Main();
    if (sceneCamera) {
        sceneCamera->SetEnabled(false);
        HandUiTo(*sceneCamera);
        // Has to follow HandUiTo, which switches the default camera off: when the main camera is
        // the default one, this turns it on again.
        sceneCamera->SetEnabled(true);
    } else if (defaultCamera) {
        defaultCamera->SetEnabled(true);
    }
}

// The node must have a camera, since it is dereferenced unchecked; OnStart tests that before it
// calls.
void CameraSetup::AddToCameraStack(const CameraNode& node) {
    HandUiTo(*node.GetCamera());
}

void CameraSetup::OnCreate() {
    instance = this;
    if (!defaultCamera) {
        defaultCamera = Owner().GetComponent<Camera>();
        // Only a camera found on this object has to be enabled. Without one the setup returns
        // before it subscribes to scene loads.
        if (!defaultCamera || !defaultCamera->IsEnabled()) {
            SetEnabled(false);
            return;
        }
    }
    sceneLoads = Scenes::Loaded().Subscribe([this](const SceneInfo&, SceneMode) { UpdateCameraStack(); });
}

void CameraSetup::OnDestroy() {
    // The callback holds this, so it must not outlive the component.
    sceneLoads.Reset();
}

void CameraSetup::HandUiTo(Camera& camera) {
    sceneCamera = camera;
    if (uiCamera) camera.AddOverlay(*uiCamera);
    if (defaultCamera) defaultCamera->SetEnabled(false);
}

}  // namespace lumora
