#pragma once

#include <array>
#include <memory>
#include <vector>

#include "client/render/environment/grass/CullingTreeNode.h"
#include "engine/graphics/ComputeShader.h"
#include "engine/pipeline/Camera.h"

namespace lumora {

/// Draws one mesh at many positions with a single indirect draw. When the main camera moves, the tree gives
/// the positions that may be in view and a compute shader keeps those that are (docs/environment.md).
///
/// The scripts supply the positions and the tree, and then call `RuntimeInit`. To replace the positions,
/// disable and enable the component.
class InstancedIndirectGrassRenderer : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<InstancedIndirectGrassRenderer>& type);

    int maxDepth = 4;                                  ///< Only scripts read it, when they build the tree.
    int drawGizmosDepth = 0;                           ///< Only tools read it.
    std::vector<engine::Vec4> _grassPositionInfoList;  ///< The shaders give w its meaning.
    std::shared_ptr<CullingTreeNode> cullingTree;
    engine::Bounds m_bounds;  ///< Around all the grass, for the cameras' culling.
    float maxFadeDistance = 100;
    engine::Ref<engine::ComputeShader> cullingComputeShader;
    engine::Ref<engine::Mesh> grassMesh;
    engine::Ref<engine::Material> grassMaterial;

    // What it owns, from `RuntimeInit` until it is disabled.
    engine::Ref<engine::ComputeShader> m_ccs;
    engine::Ref<engine::Mesh> instanceGrassMesh;
    engine::Ref<engine::Material> instanceGrassMaterial;
    engine::Ref<engine::GpuBuffer> allInstancesPositionInfoBuffer;
    engine::Ref<engine::GpuBuffer> visibleInstancesIDBuffer;
    engine::Ref<engine::GpuBuffer> outputVisibleInstancesIDBuffer;
    engine::Ref<engine::GpuBuffer> argsBuffer;
    std::array<unsigned, 5> argsBufferArr{};
    float m_csThreadGroupSize = 0;
    bool isInit = false;

    // The last culling.
    engine::Ref<engine::Camera> m_MainCamera;
    float m_cameraOriginalFarPlane = 0;
    engine::Frustum m_cameraFrustumPlanes;
    std::vector<int> m_visibleIDList;
    bool isDoRender = false;

    /// Does nothing when it has succeeded before, or while something that it needs is missing.
    void RuntimeInit();
    void SetMaxDistance(float distance);

protected:
    void OnEnable() override { RuntimeInit(); }
    void OnDisable() override;
    void OnDestroy() override { Release(); }

private:
    void OnLateUpdate() override;
    void CreateBuffers();
    void CreateKernel();
    void Release();
    void FindCandidates();
    void KeepVisibleCandidates();

    engine::Vec3 m_cachedCamPosition;
    engine::Quat m_cachedCamRotation;
};

}  // namespace lumora
