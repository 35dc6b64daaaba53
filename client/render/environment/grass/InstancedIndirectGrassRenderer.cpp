/*
 * Culls a large set of grass positions in two stages and draws the survivors with one indirect
 * call. RuntimeInit copies the assets, uploads the positions and binds the buffers; the late
 * update then does nothing until that has succeeded and a tree is set. When the camera has moved,
 * the tree's candidates go to a compute shader, which appends the visible ones to a buffer whose
 * counter becomes the draw's instance count. While the camera rests, the draw repeats with the
 * buffers of the last culling, so the CPU never reads the result back.
 */
#include "client/render/environment/grass/InstancedIndirectGrassRenderer.h"

#include "client/render/environment/Motion.h"
#include "engine/graphics/Graphics.h"
#include "engine/pipeline/Pipeline.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

namespace {

constexpr int CullingKernel = 0;
// The instance count is the second unsigned of the arguments, after the 4 bytes of the index
// count.
constexpr int InstanceCountOffset = 4;
constexpr const char* PositionsName = "_AllInstancesPositionInfoBuffer";
constexpr const char* DrawDistanceName = "_MaxDrawDistance";

}  // namespace

void InstancedIndirectGrassRenderer::Describe(TypeBuilder<InstancedIndirectGrassRenderer>& type) {
    using Self = InstancedIndirectGrassRenderer;
    type.Field("maxDepth", &Self::maxDepth, Stored | Scripted)
        .Field("drawGizmosDepth", &Self::drawGizmosDepth, Stored | Scripted)
        .Field("_grassPositionInfoList", &Self::_grassPositionInfoList, Stored | Scripted)
        .Field("m_bounds", &Self::m_bounds, Stored | Scripted)
        .Field("maxFadeDistance", &Self::maxFadeDistance, Stored | Scripted)
        .Field("cullingComputeShader", &Self::cullingComputeShader, Stored | Scripted)
        .Field("grassMesh", &Self::grassMesh, Stored | Scripted)
        .Field("grassMaterial", &Self::grassMaterial, Stored | Scripted)
        .Field("cullingTree", &Self::cullingTree, Scripted)
        .Field("m_ccs", &Self::m_ccs, Scripted)
        .Field("instanceGrassMesh", &Self::instanceGrassMesh, Scripted)
        .Field("instanceGrassMaterial", &Self::instanceGrassMaterial, Scripted)
        .Field("allInstancesPositionInfoBuffer", &Self::allInstancesPositionInfoBuffer, Scripted)
        .Field("visibleInstancesIDBuffer", &Self::visibleInstancesIDBuffer, Scripted)
        .Field("outputVisibleInstancesIDBuffer", &Self::outputVisibleInstancesIDBuffer, Scripted)
        .Field("argsBuffer", &Self::argsBuffer, Scripted)
        .Field("argsBufferArr", &Self::argsBufferArr, Scripted)
        .Field("m_csThreadGroupSize", &Self::m_csThreadGroupSize, Scripted)
        .Field("isInit", &Self::isInit, Scripted)
        .Field("m_MainCamera", &Self::m_MainCamera, Scripted)
        .Field("m_cameraOriginalFarPlane", &Self::m_cameraOriginalFarPlane, Scripted)
        .Field("m_cameraFrustumPlanes", &Self::m_cameraFrustumPlanes, Scripted)
        .Field("m_visibleIDList", &Self::m_visibleIDList, Scripted)
        .Field("isDoRender", &Self::isDoRender, Scripted)
        .Method("RuntimeInit", &Self::RuntimeInit)
        .Method("SetMaxDistance", &Self::SetMaxDistance);
}

void InstancedIndirectGrassRenderer::RuntimeInit() {
    if (!Graphics::CanDraw() || isInit) return;
    // Holds back drawing until a culling has filled the new buffers.
    isDoRender = false;
    m_MainCamera = Camera::Main();
    if (!grassMaterial || !grassMesh || !m_MainCamera || !cullingComputeShader ||
        _grassPositionInfoList.empty())
        return;

    // An earlier attempt may have left objects behind, and the creation below overwrites the
    // references to them.
    Release();
    // The buffers are bound to copies, so the source assets keep their own properties and several
    // renderers can share them.
    instanceGrassMaterial = grassMaterial->Copy();
    instanceGrassMesh = grassMesh->Copy();
    CreateBuffers();
    CreateKernel();
    isInit = true;
}

// Needs the copied mesh and material, and must run before CreateKernel, which binds three of these
// buffers to the compute shader. The ID buffers have room for one entry per position, a limit that
// FindCandidates enforces.
void InstancedIndirectGrassRenderer::CreateBuffers() {
    const int count = static_cast<int>(_grassPositionInfoList.size());
    allInstancesPositionInfoBuffer = Create<GpuBuffer>(count, sizeof(Vec4));
    allInstancesPositionInfoBuffer->Write(std::as_bytes(std::span(_grassPositionInfoList)));
    visibleInstancesIDBuffer = Create<GpuBuffer>(count, sizeof(int));
    // An append buffer carries a counter of its entries, which KeepVisibleCandidates resets and
    // later copies into the draw arguments.
    outputVisibleInstancesIDBuffer = Create<GpuBuffer>(count, sizeof(int), GpuBufferKind::Append);
    instanceGrassMaterial->properties.SetBuffer(PositionsName, allInstancesPositionInfoBuffer);
    instanceGrassMaterial->properties.SetBuffer("_VisibleInstancesIDBuffer", outputVisibleInstancesIDBuffer);

    const Submesh submesh = instanceGrassMesh->SubmeshAt(0);
    // The order is fixed by indexed indirect draws: index count, instance count, first index, base
    // vertex, first instance. The instance count starts at 0, so nothing is drawn before the first
    // culling fills it in.
    argsBufferArr = {static_cast<unsigned>(submesh.indexCount), 0, static_cast<unsigned>(submesh.firstIndex),
                     0, 0};
    argsBuffer = Create<GpuBuffer>(1, sizeof argsBufferArr, GpuBufferKind::IndirectArguments);
    argsBuffer->Write(std::as_bytes(std::span(argsBufferArr)));
}

void InstancedIndirectGrassRenderer::CreateKernel() {
    m_ccs = cullingComputeShader->Copy();
    m_csThreadGroupSize = static_cast<float>(m_ccs->GroupWidth(CullingKernel));
    m_ccs->properties.SetFloat(DrawDistanceName, maxFadeDistance);
    m_ccs->properties.SetBuffer(PositionsName, allInstancesPositionInfoBuffer);
    m_ccs->properties.SetBuffer("_VisibleIDsBuffer", visibleInstancesIDBuffer);
    m_ccs->properties.SetBuffer("_FinalVisibleIDsBuffer", outputVisibleInstancesIDBuffer);
}

// Runs before a new setup, on disabling and on destruction, so it can meet objects that were never
// created or are already destroyed.
void InstancedIndirectGrassRenderer::Release() {
    [](const auto&... owned) { (DestroyIfAlive(owned), ...); }(
        allInstancesPositionInfoBuffer, visibleInstancesIDBuffer, outputVisibleInstancesIDBuffer, argsBuffer,
        m_ccs, instanceGrassMaterial, instanceGrassMesh);
}

void InstancedIndirectGrassRenderer::OnDisable() {
    Release();
    // The results of the last culling went with the buffers, so the pose that belonged to them is
    // forgotten too.
    m_cachedCamPosition = Vec3(0);
    m_cachedCamRotation = Quat();
    isInit = false;
}

// The stored value serves as the far plane in FindCandidates and is bound again by a later
// CreateKernel. A live kernel gets it at once, but the drawn set changes only with the next
// culling, when the camera moves.
void InstancedIndirectGrassRenderer::SetMaxDistance(float distance) {
    maxFadeDistance = distance;
    if (isInit) m_ccs->properties.SetFloat(DrawDistanceName, distance);
}

void InstancedIndirectGrassRenderer::OnLateUpdate() {
    if (!m_MainCamera || !cullingTree || !isInit) return;

    const Transform& eye = m_MainCamera->GetTransform();
    if (HasMoved(eye, m_cachedCamPosition, m_cachedCamRotation)) {
        m_cachedCamPosition = eye.Position();
        m_cachedCamRotation = eye.Rotation();
        FindCandidates();
        // Without candidates the dispatch is skipped and the arguments keep their old instance
        // count, so this flag has to stop the draw.
        isDoRender = !m_visibleIDList.empty();
        if (isDoRender) KeepVisibleCandidates();
    }
    if (!isDoRender) return;
    Pipeline::DrawOnce({.call = {instanceGrassMesh, instanceGrassMaterial}, .indirectArguments = argsBuffer},
                       {.bounds = m_bounds});
}

void InstancedIndirectGrassRenderer::FindCandidates() {
    // The frustum is taken with the far plane pulled to the fade distance, so that the tree drops
    // branches beyond it. The camera's own value goes back straight away, before anything renders
    // with it.
    m_cameraOriginalFarPlane = std::exchange(m_MainCamera->farPlane, maxFadeDistance);
    m_cameraFrustumPlanes = m_MainCamera->GetFrustum();
    m_MainCamera->farPlane = m_cameraOriginalFarPlane;

    m_visibleIDList.clear();
    cullingTree->RetrieveLeaves(m_cameraFrustumPlanes, m_visibleIDList);

    // The tree is the scripts', and may name positions that the GPU does not have, or name them twice.
    const int positionCount = allInstancesPositionInfoBuffer->Count();
    // After this filter, only duplicates can make the list longer than the buffer. With 3
    // positions, the list 0, 1, 1, 2, 5, -1 becomes 0, 1, 1, 2 and is then cut to 0, 1, 1, which
    // fits the write in KeepVisibleCandidates.
    std::erase_if(m_visibleIDList, [=](int index) { return index < 0 || index >= positionCount; });
    if (std::ssize(m_visibleIDList) > positionCount) m_visibleIDList.resize(positionCount);
}

void InstancedIndirectGrassRenderer::KeepVisibleCandidates() {
    const int count = static_cast<int>(m_visibleIDList.size());
    // Must come before the dispatch, or the new IDs would be appended behind those of the previous
    // culling.
    outputVisibleInstancesIDBuffer->SetCounter(0);
    visibleInstancesIDBuffer->Write(std::as_bytes(std::span(m_visibleIDList)));
    m_ccs->properties.SetMatrix("_VPMatrix", m_MainCamera->ProjectionMatrix() * m_MainCamera->ViewMatrix());
    // The buffer holds older candidates beyond these, and the last thread group reaches into them.
    m_ccs->properties.SetInt("_VisibleIDCount", count);
    // Rounded up so that a partly filled last group still runs: 130 candidates at a group width of
    // 64 give 2.03, hence 3 groups.
    m_ccs->Dispatch(CullingKernel, CeilToInt(static_cast<double>(count) / m_csThreadGroupSize));
    // Must follow the dispatch, because the counter holds the number of visible instances only
    // once the shader has appended them.
    outputVisibleInstancesIDBuffer->CopyCounterTo(*argsBuffer, InstanceCountOffset);
}

}  // namespace lumora
