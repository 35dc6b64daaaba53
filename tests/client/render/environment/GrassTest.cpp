/*
 * Checks grass from the culling tree up to the finished picture. For the indirect renderer, the
 * buffers written by the GPU are read back and compared with a plain loop over all positions.
 * Grass patches are tested in three stages: thinning by density, choice of a level, and the grader
 * that spreads this work over frames. The remaining tests cover the keywords of DynamicGrass and
 * the preparation of a terrain bake.
 */
#include "client/render/environment/grass/DynamicGrass.h"
#include "client/render/environment/grass/SceneVolumeLOD.h"
#include "client/render/environment/grass/TerrainMapGenerator.h"
#include "engine/pipeline/DetailGroup.h"
#include "tests/client/render/environment/GrassField.h"
#include "tests/support/script/TestScript.h"

namespace lumora {
namespace {

using testing::ElementsAreArray;

TEST(CullingTreeNode, ScriptsBuildFillAndPruneIt) {
    EnvironmentStage stage;
    // Each level splits a cell into four across x and z, so depth 4 gives 4^4 = 256 leaves with
    // extents of 50 / 16 = 3.125, while the height stays at 5. A depth of 30 must raise an error,
    // as it would ask for 4^30 leaves.
    TestScript().Run(R"(
        local tree = CullingTreeNode.New({center = {x = 0, y = 0, z = 0}, extents = {x = 50, y = 5, z = 50}}, 4)
        local leaves = tree:RetrieveAllLeaves()
        assert(#leaves == 256 and leaves[1].m_bounds.extents.x == 3.125 and leaves[1].m_bounds.extents.y == 5)

        assert(tree:SetLeaf(0, 0, 0, 7) and not tree:SetLeaf(51, 0, 0, 8))
        assert(not tree:ClearEmptyNode())
        leaves = tree:RetrieveAllLeaves()
        local center = leaves[1].m_bounds.center
        assert(#leaves == 1 and leaves[1].grassIDs[1] == 7, "only the leaf that was filled is left")
        assert(center.x < 0 and center.z > 0, "a boundary goes to the first child")
        assert(not pcall(CullingTreeNode.New, tree.m_bounds, 30)))");
}

std::vector<int> KeptByGpu(InstancedIndirectGrassRenderer& grass) {
    std::array<unsigned, 5> arguments{};
    grass.argsBuffer->Read(std::as_writable_bytes(std::span(arguments)));
    // The second argument of an indirect draw is the instance count. Entries behind it may be left
    // over from an earlier view, so only this many are read.
    std::vector<int> kept(arguments[1]);
    grass.outputVisibleInstancesIDBuffer->Read(std::as_writable_bytes(std::span(kept)));
    // The GPU may append in any order, while the plain loop yields rising indices, so the list is
    // sorted for the comparison.
    std::ranges::sort(kept);
    return kept;
}

std::vector<int> KeptByPlainLoop(const std::vector<Vec4>& positions, const Camera& camera,
                                 float drawDistance) {
    std::vector<int> kept;
    for (int index = 0; index < std::ssize(positions); ++index) {
        // Only the root point of each blade is tested, not its mesh, so a blade whose root is just
        // off screen counts as hidden.
        const Vec3 seen = camera.WorldToViewportPoint(Vec3(positions[index]));
        if (Rect{0, 0, 1, 1}.Contains(Vec2(seen)) && seen.z >= camera.nearPlane && seen.z <= drawDistance)
            kept.push_back(index);
    }
    return kept;
}

TEST(IndirectGrass, TheGpuKeepsExactlyWhatAPlainLoopKeeps) {
    EnvironmentStage stage;
    const auto positions = ScatteredPositions(3001, 50);
    const auto grass = AddGrass(stage, positions, 50, 4);

    // Wide views come before narrow ones, which then leave stale candidates in the buffer.
    const struct {
        Vec3 position, angles;
        float distance;
    } poses[] = {
        {{0, 9, -60}, {10, 0, 0}, 150},  {{0, 5, -20}, {20, 0, 0}, 40},   {{0, 5, -19}, {21, 3, 0}, 25},
        {{31, 12, 7}, {80, 120, 0}, 40}, {{-40, 2, 40}, {5, 135, 9}, 70},
    };
    for (const auto& [position, angles, distance] : poses) {
        stage.UsePerspective(position, angles);
        stage.camera->farPlane = 500;
        grass->SetMaxDistance(distance);
        EXPECT_EQ(stage.Draw().dispatches, 1);
        const auto expected = KeptByPlainLoop(positions, *stage.camera, distance);
        // Two empty lists would also be equal, so each pose has to see some grass for the
        // comparison to mean anything.
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(KeptByGpu(*grass), expected);
        // The draw distance limits the grass but must not remain in the camera's own far plane.
        EXPECT_EQ(stage.camera->farPlane, 500);
    }
}

TEST(IndirectGrass, DrawsWithoutCullingWhileTheCameraRestsAndFreesItsBuffers) {
    EnvironmentStage stage;
    stage.UsePerspective({0, 0, -5});
    const auto grass = AddGrass(stage, {{1.5f, 0, 0, 1}, {-1.5f, 0, 0, 1}}, 8, 2);
    // The index 99 has no entry in the list of two positions. The blue centre below shows that
    // nothing is drawn for it.
    grass->cullingTree->SetLeaf(0, 0, 0, 99);
    // This step does the culling. The camera does not move afterwards, so the next frame draws
    // from the same list without a dispatch.
    stage.Step();
    EXPECT_EQ(stage.Draw().dispatches, 0);
    EXPECT_THAT(stage.PixelOf({1.5f, 0, 0}), LooksLike(Paint::Green));
    EXPECT_THAT(stage.PixelOf({-1.5f, 0, 0}), LooksLike(Paint::Green));
    EXPECT_THAT(stage.Center(), LooksLike(Paint::Blue));

    const int objects = GlObject::Count();
    grass->SetEnabled(false);
    stage.Step();
    EXPECT_LT(GlObject::Count(), objects);
    grass->SetEnabled(true);
    stage.Step();
    // The count must return to exactly the old number; a higher one would mean that each switch
    // leaves buffers behind.
    EXPECT_EQ(GlObject::Count(), objects);
    EXPECT_THAT(stage.PixelOf({1.5f, 0, 0}), LooksLike(Paint::Green));

    stage.UsePerspective({0, 0, -5}, {0, 180, 0});
    EXPECT_EQ(stage.Draw().drawCalls, 0);
}

Ref<GrassInstanceVolume> AddPatch(EnvironmentStage& stage, Vec3 position, Ref<SceneObject> parent = {}) {
    const auto object = stage.Add("Patch", parent);
    object->GetTransform().SetPosition(position);
    return object->AddComponent<GrassInstanceVolume>([&](GrassInstanceVolume& patch) {
        patch.grassMesh = Mesh::Quad();
        patch.grassMaterial = FlatMaterial(Paint::Green);
        patch.matrices.assign(3, glm::translate(Mat4(1), position));
        patch.bounds = {position, Vec3(1)};
        patch.size = 8;
    });
}

TEST(GrassPatch, ADensityThinsItEvenly) {
    EnvironmentStage stage;
    const auto patch = AddPatch(stage, {});
    // A level of 0.5 keeps every second matrix, starting with the first, so 3 matrices leave 2 and
    // not 1. Levels of 0 or less draw nothing, and levels above 1 draw each matrix once.
    const struct {
        int total;
        float level;
        std::vector<int> drawn;
    } cases[] = {
        {10, 0.5f, {0, 2, 4, 6, 8}}, {3, 0.5f, {0, 2}}, {10, 0.1f, {0}}, {3, 0, {}}, {3, -1, {}},
        {3, 7, {0, 1, 2}},           {0, 0.5f, {}},
    };
    for (const auto& [total, level, drawn] : cases) {
        patch->matrices.clear();
        // A matrix built from one number carries it on its diagonal, so the index can be read back
        // from the first element.
        for (int index = 0; index < total; ++index) patch->matrices.emplace_back(index);
        patch->SetInstanceLevel(level);
        std::vector<int> indices;
        for (const Mat4& matrix : patch->m_instanceMatrices) indices.push_back(ToInt(matrix[0][0]));
        EXPECT_THAT(indices, ElementsAreArray(drawn)) << total << " at " << level;
    }
}

TEST(GrassPatch, ItsLevelFollowsSizeDistanceAndBias) {
    EnvironmentStage stage;
    const auto viewer = stage.Add("Viewer");
    // Size 8 changes from level 1 to 2 between 12.3 and 12.4. A bias of 2 halves the distance that
    // counts, so 24 acts like 12 and stays at level 1. Size 120 changes between 61 and 62, only
    // about five times as far although it is fifteen times as large.
    const struct {
        float size, distance, bias;
        int level;
    } cases[] = {
        {8, 8.6f, 1, 0}, {8, 12.3f, 1, 1}, {8, 12.4f, 1, 2}, {8, 99, 1, 2},
        {8, 24, 2, 1},   {120, 61, 1, 1},  {120, 62, 1, 2},
    };
    for (const auto& [size, distance, bias, level] : cases) {
        const auto patch = AddPatch(stage, {0, 0, distance});
        patch->size = size;
        stage.settings->detailBias = bias;
        // The last argument is the tangent of half the field of view, here for 60 degrees.
        EXPECT_EQ(SceneVolumeLOD::GetGrassCurrentLOD(*patch, *viewer, std::tan(Pi / 6)), level)
            << size << " at " << distance;
    }
}

TEST(SceneVolumeLOD, GradesSixPatchesAFrameAndFollowsTheView) {
    EnvironmentStage stage;
    stage.UsePerspective({0, 0, -10});
    const auto root = stage.Add("Grass");
    const auto grader = stage.camera->Owner().AddComponent<SceneVolumeLOD>([&](SceneVolumeLOD& lod) {
        for (int count = 0; count < 8; ++count) lod.grassInstanceVolumes.push_back(AddPatch(stage, {}, root));
    });

    stage.RunUntil(0.99);
    // Each patch takes one draw call once it has been graded. Six are graded in the first frame
    // and the other two in the second.
    EXPECT_EQ(stage.Draw().drawCalls, 6);
    EXPECT_EQ(stage.Draw().drawCalls, 8);
    EXPECT_THAT(stage.Center(), LooksLike(Paint::Green));

    const auto patch = grader->grassInstanceVolumes[0];
    for (const float yaw : {180.0f, 0.0f}) {
        stage.UsePerspective({0, 0, -10}, {0, yaw, 0});
        // Eight patches at six per frame need two frames, so four are enough to grade each of them
        // again after the turn.
        stage.StepFrames(4);
        EXPECT_EQ(patch->lastLod, yaw == 0 ? 1 : 2);
        EXPECT_EQ(patch->drawInstanced, yaw == 0);
    }

    grader->SetEnabled(false);
    // Disabling the grader also switches off the parent object of the patches, so no grass is left
    // drawing at an outdated level.
    EXPECT_FALSE(root->IsActive() || patch->drawInstanced);
}

TEST(DynamicGrass, SwitchesKeywordsOnlyWhenItsModeChanges) {
    EnvironmentStage stage;
    const auto grass = stage.Add<DynamicGrass>();
    grass->GetTransform().SetPosition({1, 2, 3});
    stage.Step();
    EXPECT_FALSE(IsOn("QUALITY_HIGH") || IsOn("QUALITY_MID"));
    EXPECT_EQ(Globals().GetVector("_obstacle"), Vec4(1, 2, 3, 0));

    // Going from Middle straight to High shows that the keyword of the old mode is cleared when
    // the new one is set.
    for (const auto mode : {DynamicGrass::GrassMode::Middle, DynamicGrass::GrassMode::High}) {
        grass->m_GrassMode = mode;
        stage.Step();
        EXPECT_EQ(IsOn("QUALITY_MID"), mode == DynamicGrass::GrassMode::Middle);
        EXPECT_EQ(IsOn("QUALITY_HIGH"), mode == DynamicGrass::GrassMode::High);
    }
}

TEST(TerrainMapGenerator, PreparesABakeAndHandsOutItsMap) {
    EnvironmentStage stage;
    const auto terrain = stage.AddQuad(Paint::Red, {}, 6);
    terrain->Owner().AddComponent<DetailGroup>()->levels = {{.screenHeight = 0.9f, .renderers = {terrain}}};
    const auto grass = stage.AddFloor(FlatMaterial(Paint::Green), {1, 0, 2}, 4);
    const auto generator = terrain->Owner().AddComponent<TerrainMapGenerator>();
    generator->grassObjects = {grass->Owner()};

    generator->GetMeshInfo(generator->terrainObjects, generator->grassObjects);
    stage.Step();
    // The terrain measures 6 by 6 by 0 and the flat grass 4 by 0 by 4; the larger side on each
    // axis gives 6, 6, 4. The centre has the x and z of the grass and the height of 1000 to which
    // the terrain is lifted.
    EXPECT_THAT(generator->targetSize, Near(Vec3(6, 6, 4)));
    EXPECT_THAT(generator->targetCenterPosition, Near(Vec3(1, 1000, 2)));
    EXPECT_EQ(terrain->GetTransform().Position().y, 1000);
    EXPECT_TRUE(terrain->IsEnabled()) << "its detail group no longer hides it";
    EXPECT_FALSE(grass->Owner().IsActive());

    // Camera and map are set by hand, so SetPigmentMap can be tested without a bake.
    generator->renderCam = stage.camera;
    generator->pigmentMap = Texture::Black();
    generator->SetPigmentMap();
    // The first two numbers are the corner in x and z and the third is the width. A square 2 wide
    // from (-1, -11) is centred on (0, -10).
    EXPECT_EQ(grass->SharedMaterial()->GetVector("_TerrainUV"), Vec4(-1, -11, 2, 0));
    EXPECT_EQ(grass->SharedMaterial()->GetTexture("_TerrainMap"), Texture::Black());
}

}  // namespace
}  // namespace lumora
