/*
 * Draws particles, trails and lines on a stage and checks single pixels, baked meshes and bounds.
 * AddSpark supplies one particle with a known path, so its place follows from the time run, and At
 * reads the picture in the same units as the scene. Blue is what shows where nothing is drawn. A
 * particle appears during the first step with age 0, so its age lags the time run by one step of
 * 0.02 seconds.
 */
#include "engine/particles/LineRenderer.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/particles/Types.h"
#include "tests/support/stage/TestStage.h"

namespace engine {
namespace {

class Particles : public testing::Test {
protected:
    Particles() { RegisterParticleTypes(); }

    /// One particle of size 0.5, drawn in red, that flies to the right at a unit a second.
    Ref<ParticleRenderer> AddSpark() {
        // Particles start along z, and turning the shape by 90 degrees about y sends this one
        // along x. The single burst at time 0 makes it the only one.
        const auto spark = stage.Build(R"({"components": {"ParticleRenderer": {}, "ParticleSystem": {
            "main": {"loop": false, "duration": 0.1, "startLifetime": [1, 1], "startSpeed": 1, "startSize": 0.5},
            "emission": {"rateOverTime": 0, "bursts": [[0, 1]]}, "shape": {"rotation": [0, 90, 0]}}}})");
        spark->GetComponent<ParticleRenderer>()->SetSharedMaterial(FlatMaterial(Paint::Red));
        return spark->GetComponent<ParticleRenderer>();
    }

    // Maps -1 to 1 onto the picture's 0 to 1, so (0, 0) is the centre and x = 0.7 becomes 0.85.
    Color At(float x, float y) const { return stage.PixelAt((x + 1) / 2, (y + 1) / 2); }

    TestStage stage;
};

TEST_F(Particles, AreDrawnFacingTheCameraInEveryMode) {
    const auto spark = AddSpark();
    // The spark is now 0.5 seconds old and centred on x = 0.5. It covers 0.25 to 0.75 along x and
    // 0.25 up and down, so the first point lies just inside a corner and the second outside.
    stage.RunFor(0.52);
    EXPECT_THAT(At(0.7f, 0.2f), LooksLike(Paint::Red));
    EXPECT_THAT(At(0.1f, 0), LooksLike(Paint::Blue));

    spark->facing = ParticleFacing::Stretched;
    // A step of no time draws the new mode with the spark still in place.
    stage.Step(0);
    EXPECT_THAT(At(0.1f, 0), LooksLike(Paint::Red));

    spark->facing = ParticleFacing::Level;
    // A level particle lies flat, so it is looked at from straight above.
    stage.camera->GetTransform().SetPosition({0, 10, 0});
    stage.camera->GetTransform().SetEulerAngles({90, 0, 0});
    stage.Step(0);
    EXPECT_THAT(At(0.7f, 0.2f), LooksLike(Paint::Red));
}

TEST_F(Particles, LeaveTrailsOfTheirOwnMaterial) {
    const auto spark = AddSpark();
    spark->Owner().GetComponent<ParticleSystem>()->trails = {true, 2};
    spark->trailMaterial = FlatMaterial(Paint::Green);
    // The spark itself covers only x from 0.65 on, so what shows at 0.5 is its trail.
    stage.RunFor(0.92);
    EXPECT_THAT(At(0.5f, 0), LooksLike(Paint::Green));
    EXPECT_THAT(At(0.2f, 0.2f), LooksLike(Paint::Blue)) << "the trail narrows";
}

TEST_F(Particles, TheScalingModeChoosesWhichScaleCounts) {
    // The start size of 0.5 is multiplied by the parent's 3 and the object's own 2 for Hierarchy,
    // by the 2 alone for Local, and by neither for Shape.
    const struct {
        ParticleScaling mode;
        float size;
    } cases[] = {
        {ParticleScaling::Hierarchy, 3}, {ParticleScaling::Local, 1}, {ParticleScaling::Shape, 0.5f}};
    const auto parent = stage.Add("Parent");
    parent->GetTransform().SetLocalScale(Vec3(3));
    const auto baked = Create<Mesh>();
    for (const ParticleSpace space : {ParticleSpace::Local, ParticleSpace::World}) {
        for (auto [mode, size] : cases) {
            const auto spark = AddSpark();
            spark->Owner().SetParent(parent, false);
            spark->GetTransform().SetLocalScale(Vec3(2));
            ParticleMain& main = spark->Owner().GetComponent<ParticleSystem>()->main;
            main.scalingMode = mode;
            main.simulationSpace = space;
            stage.Step();
            spark->BakeMesh(*baked, *stage.camera);
            // Brings the baked mesh into the world, so one expected size holds for both simulation
            // spaces.
            const Bounds drawn = baked->LocalBounds().Transformed(spark->MeshToWorld());
            EXPECT_NEAR(drawn.Size().y, size, 1e-3);
            EXPECT_TRUE(spark->WorldBounds().Contains(drawn.Min()) &&
                        spark->WorldBounds().Contains(drawn.Max()));
        }
    }
}

TEST_F(Particles, PauseFreezesPlayResumesAndHidingStartsOver) {
    SceneObject& spark = AddSpark()->Owner();
    const auto system = spark.GetComponent<ParticleSystem>();
    const auto age = [&] { return system->Simulation().Particles()[0].age; };
    stage.RunFor(0.22);
    system->Pause();
    stage.RunFor(5);
    system->Play();
    stage.RunFor(0.1);
    ASSERT_EQ(system->ParticleCount(), 1);
    // The two stretches make 0.32 seconds, less the step of birth. The 5 seconds of pause would
    // have outlasted the particle's life of 1.
    EXPECT_NEAR(age(), 0.3f, 1e-3);

    spark.SetActive(false);
    EXPECT_EQ(system->ParticleCount(), 0);
    spark.SetActive(true);
    stage.Step();
    EXPECT_EQ(age(), 0);
    // With no loop, the system stops by itself once its only particle has died.
    stage.RunFor(1.1);
    EXPECT_FALSE(system->IsPlaying());
}

TEST_F(Particles, ATrailCoversTheLastStretchOfTheWayEvenWhileItIsNotDrawn) {
    const auto trail = stage.Add<TrailRenderer>([](TrailRenderer& trail) {
        trail.time = 0.5f;
        trail.minVertexDistance = 0.3f;
        trail.widthMultiplier = 0.2f;
        trail.SetSharedMaterial(FlatMaterial(Paint::Red));
    });
    // While disabled the trail must go on recording points, or it would lack its past when shown
    // again.
    trail->SetEnabled(false);
    // Moves from x = -1 to 1 by 0.04 a step. The trail's half second is 25 steps, so it covers the
    // last unit, from 0 to 1.
    for (int frame = 0; frame <= 50; ++frame) {
        trail->GetTransform().SetPosition({-1 + 0.04f * frame, 0, 0});
        stage.Step();
    }
    const auto baked = Create<Mesh>();
    trail->BakeMesh(*baked, *stage.camera);
    EXPECT_THAT(baked->LocalBounds().Min(), Near(Vec3(0, -0.1f, 0)));
    EXPECT_THAT(baked->LocalBounds().Max(), Near(Vec3(1, 0.1f, 0)));
    // A unit holds three whole gaps of 0.3, so a handful of points is enough; one for each step
    // would be about 25.
    EXPECT_LE(trail->Points().size(), 5);
    EXPECT_THAT(At(0.5f, 0), LooksLike(Paint::Blue));

    trail->SetEnabled(true);
    stage.Step();
    EXPECT_THAT(At(0.5f, 0), LooksLike(Paint::Red));
    // The object stands still for the whole of the trail's time, so each recorded point expires.
    stage.RunFor(0.5);
    EXPECT_THAT(At(0.9f, 0), LooksLike(Paint::Blue));
}

TEST_F(Particles, ALineFollowsItsObjectUnlessItIsInTheWorld) {
    const auto line = stage.Add<LineRenderer>([](LineRenderer& line) {
        line.positions = {{0, -1, 0}, {0, 1, 0}};
        line.widthMultiplier = 0.2f;
        line.SetSharedMaterial(FlatMaterial(Paint::Red));
    });
    line->GetTransform().SetPosition({0.5f, 0, 0});
    // Turned with the object, the half width of 0.1 would look only 0.03 wide and miss the points
    // checked 0.06 from the middle. The line must go on facing the camera.
    line->GetTransform().SetEulerAngles({0, 70, 0});
    for (const bool inWorld : {true, false}) {
        line->useWorldSpace = inWorld;
        stage.Step();
        // In world space the line stays at x = 0; otherwise it moves with its object to 0.5.
        EXPECT_THAT(At(0.06f, 0), LooksLike(inWorld ? Paint::Red : Paint::Blue));
        EXPECT_THAT(At(0.56f, 0), LooksLike(inWorld ? Paint::Blue : Paint::Red));
    }
}

}  // namespace
}  // namespace engine
