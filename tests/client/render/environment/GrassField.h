/*
 * Builds grass fields for tests of the indirect grass renderer. AddGrass fills the culling tree
 * from the positions and pairs the sample's compute shader with a small drawing shader.
 * ScatteredPositions supplies the same pseudo-random field in each run.
 */
#pragma once

#include "client/render/environment/grass/InstancedIndirectGrassRenderer.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "tests/client/render/environment/EnvironmentStage.h"
#include "tests/support/Project.h"

namespace lumora {

/// Green squares at `positions`, all within `reach` of the origin, culled by the sample's compute shader.
inline Ref<InstancedIndirectGrassRenderer> AddGrass(TestScene& scene, const std::vector<Vec4>& positions,
                                                    float reach, int depth) {
    return scene.Add<InstancedIndirectGrassRenderer>([&](InstancedIndirectGrassRenderer& grass) {
        grass._grassPositionInfoList = positions;
        grass.m_bounds = {Vec3(0), {reach, 1, reach}};
        grass.cullingTree = std::make_shared<CullingTreeNode>(grass.m_bounds, depth);
        // Each leaf stores the index of a position, which the shaders later use to look it up.
        // SetLeaf rejects points outside the bounds, so a position beyond reach would never be
        // drawn.
        for (int index = 0; const Vec4& at : positions) grass.cullingTree->SetLeaf(at.x, at.y, at.z, index++);
        grass.cullingComputeShader = Create<ComputeShader>(
            ReadFile(SourcePath("sample/bundles/scenes/meadow.ab/shaders/GrassCulling.compute")));
        grass.grassMesh = Mesh::Quad();
        // The instance number is not a position index. It first selects an entry of the visible
        // list, and that entry selects the position, so only grass that survived culling is drawn.
        grass.grassMaterial = MaterialOf(R"(
            #pass
            #vertex
            BUFFER(vec4, _AllInstancesPositionInfoBuffer);
            BUFFER(int, _VisibleInstancesIDBuffer);
            void main() {
                vec3 root = _AllInstancesPositionInfoBuffer[_VisibleInstancesIDBuffer[INSTANCE_ID]].xyz;
                gl_Position = ObjectToClip(root + a_Position);
            }
            #fragment
            void main() { fragColor = vec4(0, 1, 0, 1); })");
    });
}

inline std::vector<Vec4> ScatteredPositions(int count, float reach) {
    // The fixed seed keeps the set of visible grass, and with it a failure, repeatable.
    Random random(1);
    std::vector<Vec4> positions(count);
    for (Vec4& position : positions)
        position = {random.Range(-reach, reach), 0, random.Range(-reach, reach), 1};
    return positions;
}

}  // namespace lumora
