/*
 * Checks which renderers are drawn, in what order, and what the pipeline does around them. Tests
 * set up quads on a stage, draw, and then look at draw calls, blits, pixels or notices. VisibleSet
 * is also tested on its own, with thousands of items against a plain ranking. Later tests hook
 * into the frame with probes to see the picture at chosen positions, and check the textures used
 * in between and the copies handed to shaders.
 */
#include <random>

#include "tests/support/stage/TestStage.h"

namespace engine {
namespace {

using namespace Paint;

TEST(Renderer, IsCulledByViewLayerAndLayerDistance) {
    TestStage stage;
    const auto quad = stage.AddQuad(Red);
    quad->Owner().SetLayer(31);
    // The view ends at x 1 and the quad reaches 0.5 to each side, so at 1.4 its edge is still
    // inside and at 1.6 it is out. INT32_MAX lacks just bit 31, the quad's layer. The quad is 10
    // units away, so a layer distance of 9 drops it, 11 keeps it, and 0 sets no limit.
    const struct {
        float x;
        LayerMask mask;
        float distance;
        int draws;
    } cases[] = {{0, AllLayers, 0, 1}, {1.4f, AllLayers, 0, 1}, {1.6f, AllLayers, 0, 0},
                 {0, INT32_MAX, 0, 0}, {0, AllLayers, 9, 0},    {0, AllLayers, 11, 1}};
    for (const auto& [x, mask, distance, draws] : cases) {
        quad->GetTransform().SetPosition({x, 0, 0});
        stage.camera->cullingMask = mask;
        stage.camera->layerCullDistances[31] = distance;
        EXPECT_EQ(stage.Draw().drawCalls, draws) << x << " " << mask << " " << distance;
    }
}

TEST(Renderer, TransparentsGoBySortingOrderThenQueueThenFarToNear) {
    TestStage stage;
    stage.AddQuad(SeeThroughMaterial(Red), {0, 0, -1});
    const auto far = stage.AddQuad(SeeThroughMaterial(Green), {0, 0, 1});
    // Red is nearer, so it wins when all else is equal. A later queue puts green on top, a lower
    // sorting order takes it back, and a higher one wins even with an earlier queue.
    const struct {
        int sortingOrder, queue;
        Color onTop;
    } cases[] = {{0, 3000, Red}, {0, 3001, Green}, {-1, 3001, Red}, {1, 2999, Green}};
    for (const auto& [sortingOrder, queue, onTop] : cases) {
        far->sortingOrder = sortingOrder;
        far->SharedMaterial()->SetQueue(queue);
        stage.Draw();
        EXPECT_THAT(stage.Center(), LooksLike(onTop)) << sortingOrder << " " << queue;
    }
}

TEST(VisibleSet, SortsManyByOrderQueueAndDistanceThenByListing) {
    TestStage stage;
    // Includes neighbours such as 2000 and 2001 or 3255 and 3256, so that a filter limit off by
    // one changes the result.
    const int queues[] = {1000, 2000, 2001, 2500, 3000, 3255, 3256, 5000};
    std::vector<Ref<Material>> materials;
    for (const int queue : queues) {
        materials.push_back(FlatMaterial(Red));
        materials.back()->SetQueue(queue);
    }
    // A fixed seed gives the same scene on every run.
    std::mt19937 random(3);
    // Some of these do not fit in 16 bits, to test the clamping that the ranking below applies.
    const int sortingOrders[] = {INT_MIN, -70'000, -300, -1, 0, 0, 0, 1, 255, 256, 40'000};
    for (int i = 0; i < 3000; ++i) {
        // Some share a place, so that only the listing tells them apart.
        const float z = i % 5 == 0 ? 2.0f : std::uniform_real_distribution<float>(-9, 20)(random);
        const auto quad = stage.AddQuad(materials[random() % materials.size()], {0, 0, z}, 0.1f);
        quad->sortingOrder = sortingOrders[random() % std::size(sortingOrders)];
    }
    VisibleSet visible;
    visible.CullFor(*stage.camera);
    // The quads are tiny and stand in front of the camera, so none may be culled and every later
    // count starts from the full number.
    ASSERT_EQ(visible.Items().size(), 3000u);

    // States the expected order as a tuple compared from left to right. Sorting orders are clamped
    // to 16 bits, so INT_MIN and -70000 tie and the queue decides. Opaque items go near to far,
    // and negating the distance turns that round for transparent ones. The listing number settles
    // what is left.
    const auto rank = [&](std::uint32_t index, DrawOrder order) {
        const VisibleSet::Item& item = visible.Items()[index];
        const float drawnLater = order == DrawOrder::Opaque ? item.distance : -item.distance;
        return std::tuple(std::clamp(item.placement.sortingOrder, INT16_MIN, INT16_MAX), item.queue,
                          drawnLater, item.listingNumber);
    };
    const DrawFilter filters[] = {{.maxQueue = RenderQueue::LastOpaque},
                                  {.minQueue = 2001, .maxQueue = 3255, .order = DrawOrder::Transparent},
                                  {.order = DrawOrder::Transparent}};
    for (const DrawFilter& filter : filters) {
        const std::span<const std::uint32_t> sorted = visible.Sorted(filter);
        const auto inFilter = [&](const VisibleSet::Item& item) {
            return item.queue >= filter.minQueue && item.queue <= filter.maxQueue;
        };
        // The right count together with the strict order below means that no item is missing or
        // listed twice.
        EXPECT_EQ(std::ssize(sorted), std::ranges::count_if(visible.Items(), inFilter));
        for (size_t i = 1; i < sorted.size(); ++i) {
            // Strictly less, because listing numbers keep any two ranks from being equal.
            ASSERT_LT(rank(sorted[i - 1], filter.order), rank(sorted[i], filter.order)) << "at " << i;
        }
    }
}

TEST(Renderer, OwnCopiesAndPropertiesLeaveTheSharedOnesAlone) {
    TestStage stage;
    const Ref<Material> shared = FlatMaterial(Red);
    const auto left = stage.AddQuad(shared, {-0.5f, 0, 0});
    const auto right = stage.AddQuad(shared, {0.5f, 0, 0});
    const Ref<Material> own = left->OwnMaterial();
    const Ref<Mesh> ownMesh = left->OwnMesh();
    // Changes the left quad's copy, while the right one gets its colour from a property and keeps
    // the shared material.
    own->SetMainColor(Green);
    right->properties.SetColor("_Color", White);
    stage.Draw();
    EXPECT_THAT(stage.PixelAt(0.25f, 0.5f), LooksLike(Green));
    EXPECT_THAT(stage.PixelAt(0.75f, 0.5f), LooksLike(White));
    // Asking again returns the same copy instead of making another.
    EXPECT_EQ(left->OwnMaterial(), own);
    EXPECT_EQ(shared->MainColor(), Red);

    left->Owner().Destroy();
    // The copies belong to the renderer and go with it, so both references turn empty; the shared
    // material and mesh stay.
    EXPECT_FALSE(own || ownMesh);
    EXPECT_TRUE(shared && right->sharedMesh);
}

TEST(Renderer, TellsWhenItComesIntoViewAndLeavesIt) {
    TestStage stage;
    const auto quad = stage.AddQuad(Red);
    std::vector<bool> notices;
    quad->visibilityChanged.Connect([&](bool visible) { notices.push_back(visible); });
    // Only a change is told: 0.1 and 6 repeat the state before them and add no notice.
    for (const float x : {0.0f, 0.1f, 5.0f, 6.0f, 0.0f}) {
        quad->GetTransform().SetPosition({x, 0, 0});
        stage.Draw();
    }
    // Disabling a visible renderer is told at once, without another draw.
    quad->SetEnabled(false);
    EXPECT_THAT(notices, testing::ElementsAre(true, false, true, false));
}

TEST(Pipeline, DrawsAMeshForOneFrameWithTheValuesItWasGiven) {
    TestStage stage;
    PropertyBlock properties;
    properties.SetColor("_Color", Green);
    std::vector<Mat4> instances{Compose({-0.5f, 0, 0}, {}, Vec3(0.5f)),
                                Compose({0.5f, 0, 0}, {}, Vec3(0.5f))};
    Pipeline::DrawOnce(
        {.call = {.mesh = Mesh::Quad(), .material = FlatMaterial(Red), .properties = &properties},
         .instances = instances},
        {.bounds = {{}, Vec3(1)}});
    // Wiping the properties and matrices after the call shows that DrawOnce took copies; the
    // caller need not keep them until the frame is drawn.
    properties.Clear();
    instances.assign(2, Mat4(0));
    stage.Draw();
    EXPECT_THAT(stage.PixelAt(0.75f, 0.5f), LooksLike(Green));
    // The two instances cover x 0.25 to 0.75 on each side, so the centre stays free.
    EXPECT_THAT(stage.Center(), LooksLike(Blue));
    EXPECT_EQ(stage.Draw().drawCalls, 0);
}

TEST(Pipeline, RunsActiveStepsAtTheirPositions) {
    TestStage stage;
    stage.AddQuad(Red);
    stage.AddQuad(SeeThroughMaterial(Green), {0, 0, -1});
    std::vector<Color> seen;
    // Added out of order to show that positions decide, not the order of adding. The last one,
    // 251, is switched off below and must leave no entry.
    for (const int position : {1000, 500, 300, 250, 251}) {
        stage.Probe(position, [&](CameraFrame& frame) { seen.push_back(frame.color->Pixel(32, 32)); });
    }
    stage.renderer->steps.back()->active = false;
    stage.Draw();
    // At 250 nothing is drawn yet, at 300 the opaque quad is there, and from 500 on the
    // transparent one covers it.
    EXPECT_THAT(seen,
                testing::ElementsAre(LooksLike(Blue), LooksLike(Red), LooksLike(Green), LooksLike(Green)));

    // The new renderer has no steps, so switching the camera to it leaves the record at four.
    stage.settings->renderers.push_back(Create<PipelineRenderer>());
    stage.camera->rendererIndex = 1;
    stage.Draw();
    EXPECT_EQ(seen.size(), 4u);
}

TEST(Pipeline, ScalesAndMultisamplesThroughOneTextureInBetween) {
    TestStage stage(100, 60);
    stage.AddQuad(Red);
    RenderTextureDescription used;
    stage.Probe(500, [&](CameraFrame& frame) { used = frame.color->Description(); });
    // At full scale and without multisampling the frame needs no copy to the screen.
    EXPECT_EQ(stage.Draw().blits, 0);

    stage.settings->SetRenderScale(0.5f);
    stage.settings->samples = 64;
    // Scaling and resolving the samples share a single blit.
    EXPECT_EQ(stage.Draw().blits, 1);
    // Half of 100 by 60, with the 64 samples asked for cut to what the graphics device offers.
    EXPECT_EQ(std::tuple(used.width, used.height, used.samples), std::tuple(50, 30, Graphics::MaxSamples()));
    EXPECT_THAT(stage.Center(), LooksLike(Red));
}

TEST(Pipeline, CopiesOpaqueColourAndDepthForTransparentShaders) {
    TestStage stage;
    stage.AddQuad(Red, {0, 0, 2}, 2);
    // The shader swaps red and green of the opaque copy, so the red quad must come out green, and
    // writes the scene depth into blue.
    stage.AddQuad(MaterialOf(R"(
        #shader Test/Glass
        #queue transparent
        #pass
        #vertex
        void main() { gl_Position = ObjectToClip(a_Position); }
        #fragment
        #include <depth>
        uniform sampler2D _CameraOpaqueTexture;
        void main() { fragColor = vec4(texture(_CameraOpaqueTexture, ScreenUv()).gr, SceneDepth(ScreenUv()) / 24.0, 1); }
    )"));
    stage.settings->opaqueTexture = stage.settings->depthTexture = true;
    // Repeats the check with multisampling and a perspective view, where depth is stored
    // differently but must read the same.
    for (const auto& [samples, orthographic] : {std::pair(1, true), {4, false}}) {
        stage.settings->samples = samples;
        stage.camera->orthographic = orthographic;
        stage.Draw();
        // The red quad is 12 units from the camera, and 12 / 24 = 0.5. The glass itself is at 10
        // and would give about 0.42 if it found its own depth.
        EXPECT_THAT(stage.Center(), LooksLike(Color{0, 1, 0.5f}));
    }
}

}  // namespace
}  // namespace engine
