#pragma once

#include "engine/base/Signal.h"
#include "engine/pipeline/Camera.h"

namespace lumora {

/// Camera settings that a scene keeps for its tools. Nothing applies them.
struct NodeData {
    static void Describe(engine::TypeBuilder<NodeData>& type);

    engine::Vec3 pos;
    engine::Quat rot;
    float near = 0.3f;
    float far = 1000;
    float fov = 60;
    bool hdr = false;
    bool renderShadow = false;
    bool requireOpaqueTexture = false;
    bool requireDepthTexture = false;
};

/// Makes the camera of its object carry the UI, from its start on.
class CameraNode : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CameraNode>& type);

    NodeData node;

    engine::Ref<engine::Camera> GetCamera() const { return m_Camera; }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    engine::Ref<engine::Camera> m_Camera;
};

/// Lives across scenes and lays the UI camera over the camera of each. A scene without one is shown by the
/// default camera.
class CameraSetup : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CameraSetup>& type);

    static inline engine::Ref<CameraSetup> instance;

    engine::Ref<engine::Camera> defaultCamera;  ///< When not set, that of this object.
    engine::Ref<engine::Camera> sceneCamera;    ///< The one that carries the UI now.
    engine::Ref<engine::Camera> uiCamera;

    /// Hands the UI to the main camera. Runs by itself whenever a scene has been loaded.
    void UpdateCameraStack();
    void AddToCameraStack(const CameraNode& node);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void HandUiTo(engine::Camera& camera);

    engine::Subscription sceneLoads;
};

}  // namespace lumora
