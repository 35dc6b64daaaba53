/*
 * Checks the ways in which scenery is drawn with fewer calls or less detail: batching a list of
 * objects, combining the meshes below a root, and choosing a detail level. The tests build small
 * scenes on an EnvironmentStage and compare draw calls, pixels and the isBatched flag. Batching
 * must never show in the picture, so the first test compares all pixels before and after.
 */
#include "client/render/environment/scenery/Batching.h"

#include "engine/pipeline/DetailGroup.h"
#include "engine/pipeline/Light.h"
#include "tests/client/render/environment/EnvironmentStage.h"

namespace lumora {
namespace {

TEST(StaticBatching, DrawsTheSamePictureWithFewerCallsAndStillHidesMembers) {
    EnvironmentStage stage;
    stage.Add<Light>()->castsShadows = false;
    const auto root = stage.Add("Root");
    root->GetTransform().SetPosition({4, 0, 2});
    const auto lit = Create<Material>(Shader::Find("Engine/Lit"));
    const auto flat = FlatMaterial(Paint::Red);
    std::vector<Ref<SceneObject>> rocks;
    // Six rocks share one material and two the other, in two rows of four. Every second rock is
    // mirrored by a negative scale, which reverses the winding of its triangles, so a batch that
    // ignored this would show the wrong faces.
    for (int index = 0; index < 8; ++index) {
        const auto rock =
            stage.AddQuad(index < 6 ? lit : flat, {index % 4 * 0.5f - 0.75f, index / 4 - 0.5f, 0});
        rock->sharedMesh = Mesh::Cube();
        rock->GetTransform().SetEulerAngles({0, index * 20, 0});
        rock->GetTransform().SetLocalScale({index % 2 == 0 ? 0.25f : -0.25f, 0.5f, 0.125f});
        rocks.emplace_back(rock->Owner());
    }
    stage.Add<StaticBatching>([&](StaticBatching& batching) {
        batching.root = root;
        batching.gos = rocks;
    });

    // The first frame still draws the rocks one by one and serves as the reference. From the next
    // frame on there is one call per material.
    EXPECT_EQ(stage.Draw().drawCalls, 8);
    const Picture before = stage.Capture();
    EXPECT_EQ(stage.Draw().drawCalls, 2);
    EXPECT_EQ(stage.Capture().pixels, before.pixels);

    rocks[2]->SetActive(false);
    // Rock 2 lies inside the run of six, so hiding it splits that batch into rocks 0 to 1 and 3 to
    // 5. With the flat batch that makes 3 calls.
    EXPECT_EQ(stage.Draw().drawCalls, 3);
    EXPECT_THAT(stage.PixelOf(rocks[2]->GetTransform().Position()), LooksLike(Paint::Blue));

    root->Destroy();
    // Eight rocks less the hidden one make 7 calls.
    EXPECT_EQ(stage.Draw().drawCalls, 7) << "without their batch they draw themselves";
}

TEST(StaticBatching, AListWithAGapBatchesNothing) {
    EnvironmentStage stage;
    const auto quad = stage.AddQuad(Paint::Red);
    stage.Add<StaticBatching>()->gos = {quad->Owner(), nullptr};
    stage.StepFrames(3);

    EXPECT_FALSE(quad->isBatched);
    // Three frames pass, yet the message must appear exactly once.
    EXPECT_THAT(stage.log.Errors(), testing::ElementsAre("该场景要重新合批"));
    stage.log.Clear();
}

TEST(DetailGroup, ShowsTheLevelThatTheSizeOnScreenAndTheBiasAskFor) {
    EnvironmentStage stage;
    const auto group = stage.Add<DetailGroup>();
    group->levels = {{0.4f, {stage.AddQuad(Paint::Red)}}, {0.1f, {stage.AddQuad(Paint::Green)}}};
    const struct {
        float size, bias;
        Color shown;
    } cases[] = {{1, 1, Paint::Red}, {0.5f, 1, Paint::Green}, {0.1f, 1, Paint::Blue}, {0.5f, 2, Paint::Red}};
    for (const auto& [size, bias, shown] : cases) {
        group->size = size;
        stage.settings->detailBias = bias;
        stage.Step();
        EXPECT_THAT(stage.Center(), LooksLike(shown)) << size << " with bias " << bias;
    }
}

TEST(StaticMeshCombine, LeavesOutHeavyMeshesThatAreUsedOften) {
    EnvironmentStage stage;
    // Neither the vertex count nor the number of uses decides alone. A single use is combined even
    // with 90000 vertices, and 4999 vertices even with 9 uses. In between the product counts: 5500
    // * 2 = 11000 is combined, 6000 * 2 = 12000 is not.
    const struct {
        int vertices, uses;
        bool combined;
    } cases[] = {
        {5500, 2, true}, {5500, 3, false}, {6000, 2, false}, {90000, 1, true}, {4999, 9, true},
    };
    for (const auto& [vertices, uses, combined] : cases) {
        const auto mesh = Mesh::Quad()->Copy();
        mesh->Edit() = {.positions = std::vector<Vec3>(vertices), .indices = {0, 1, 2}};
        // A fresh root for each case keeps the users of one mesh apart from those of the cases
        // before.
        const auto root = stage.Add("Root");
        for (int use = 0; use < uses; ++use) {
            const auto user = stage.AddQuad(Paint::Red);
            user->sharedMesh = mesh;
            user->Owner().SetParent(root);
        }
        stage.Add<StaticMeshCombine>([&](StaticMeshCombine& combine) { combine.m_CombineRoot = root; });
        EXPECT_EQ(root->GetComponentInChildren<MeshRenderer>()->isBatched, combined)
            << vertices << " x " << uses;
    }
}

}  // namespace
}  // namespace lumora
