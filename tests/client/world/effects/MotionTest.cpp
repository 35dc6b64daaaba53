/*
 * Tests effects that move, turn, copy and scale objects, by building them from JSON and comparing
 * transforms or particle settings with numbers worked out beforehand. Where a scene is stepped,
 * the result depends on which frame a delay ends in, so the frame lengths are part of the expected
 * values. UpdateAnimation is the other way in: it takes an absolute time and needs no frame. The
 * Generator fixture counts shown copies after each frame, and the Scaling fixture keeps references
 * into one small particle effect.
 */
#include "client/world/effects/ChangeParticleScale.h"
#include "client/world/effects/EffectMoveThis.h"
#include "client/world/effects/EffectRotation.h"
#include "client/world/effects/EffectTemplateGenerator.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "tests/client/world/effects/EffectsFixture.h"

namespace lumora {
namespace {

using Motion = EffectsTest;

TEST_F(Motion, AMoveStopsInTheFirstFrameAtItsDistance) {
    // The object covers one unit a second in frames of 0.25 s, so it halts on a multiple of 0.25,
    // and 1.9 becomes 2. With a delay of 0.3 the first move comes at 0.5 s and is a full 0.25. At
    // 2.25 s it has gone 2 units, but only 1.95 s have passed since the delay, so a ninth step
    // follows and it ends at 2.25.
    const struct {
        const char* fields;
        Vec3 end;
    } cases[] = {
        {R"({"moveDis": 2})", {5, 0, 2}},
        {R"({"moveDis": 1.9, "local": false})", {5, 2, 0}},
        {R"({"moveDis": 2, "delay": 0.3})", {5, 0, 2.25f}},
        {R"({"moveDis": 2, "delay": 0.5})", {5, 0, 2}},
        {R"({"delay": 0.5})", {5, 0, 3.5f}},
    };
    for (auto [fields, end] : cases) {
        // Turned by 90 degrees about X, the object's own up axis points along world Z, so a local
        // move changes z and a world move changes y.
        const auto effect = scene.Build(std::string(R"({"position": [5, 0, 0], "rotation": [90, 0, 0],
                                                        "components": {"EffectMoveThis": )") +
                                        fields + "}}");
        scene.StepFrames(16, 0.25);
        EXPECT_THAT(effect->GetTransform().Position(), Near(end)) << fields;
    }
}

TEST_F(Motion, TheTwoSpinsDifferByTheFrameInWhichTheDelayEnds) {
    const auto early =
        Effect(R"("EffectRotateThis": {"delayTime": 0.3, "rotationSpeedX": 0, "rotationSpeedY": 40})");
    const auto late = Effect(R"("EffectRotateByVector": {"delayTime": 0.3, "rotationSpeed": [0, 40, 0]})");
    // Both delays run out in the second frame, at 0.5 s. At 40 degrees a second a frame turns by
    // 10: the first spin already turns in that frame and gets three turns, the second begins one
    // frame later and gets two.
    scene.StepFrames(4, 0.25);
    EXPECT_NEAR(early->GetTransform().EulerAngles().y, 30, 1e-2);
    EXPECT_NEAR(late->GetTransform().EulerAngles().y, 20, 1e-2);
}

TEST_F(Motion, PreviewsJumpToAGivenTime) {
    const auto mover = Effect(R"("EffectMoveThis": {"delay": 1, "moveDis": 2})");
    const auto spinner = Effect(R"("EffectRotateThis": {"delayTime": 1, "rotationSpeedX": 10})");
    // Going from 9 back to 2.5 shows that a preview depends on the given time and not on the state
    // before. At 9 the move is capped at its distance of 2, while the spin goes on to (9 - 1) * 10
    // = 80 degrees.
    const struct {
        float time, height, pitch;
    } moments[] = {{0.5f, 0, 0}, {9, 2, 80}, {2.5f, 1.5f, 15}};
    for (auto [time, height, pitch] : moments) {
        mover->GetComponent<EffectMoveThis>()->UpdateAnimation(time);
        spinner->GetComponent<EffectRotateThis>()->UpdateAnimation(time);
        EXPECT_NEAR(mover->GetTransform().Position().y, height, 1e-4);
        EXPECT_NEAR(spinner->GetTransform().EulerAngles().x, pitch, 1e-2);
    }
}

TEST_F(Motion, RotationsAreKeptDrawnOrTurnedToTheCamera) {
    AddMainCamera({3, 4, 0});
    const auto kept = Effect(R"("EffectKeepRotate": {"rotationY": 30})");
    const auto drawn = Effect(R"("EffectRandomRotation": {"randomX": [5, 5], "randomY": [100, 110]})");
    const auto facing = Effect(R"("LookAtCamera": {})");
    const auto parent = scene.Add("Parent");
    kept->SetParent(parent);
    parent->GetTransform().SetEulerAngles({10, 20, 30});
    scene.Step();
    EXPECT_THAT(kept->GetTransform().Forward(), Near(FromEuler({0, 30, 0}) * Axis::Forward));
    EXPECT_NEAR(drawn->GetTransform().EulerAngles().x, 5, 1e-2);
    EXPECT_NEAR(drawn->GetTransform().EulerAngles().y, 105, 5.01);
    // The camera is at (3, 4, 0) and the object at the origin, so its forward axis, (-3, -4, 0) /
    // 5, points away from the camera.
    EXPECT_THAT(facing->GetTransform().Forward(), Near(Vec3(-0.6f, -0.8f, 0)));
}

class Generator : public EffectsTest {
protected:
    // The change runs after both templates are set, so a test can shorten or clear the list.
    Ref<EffectTemplateGenerator> Add(const std::function<void(EffectTemplateGenerator&)>& change = [](auto&) {
    }) {
        const Ref<SceneObject> spark = SceneObject::NewDormant("Spark");
        spark->AddComponent<ParticleSystem>();
        return scene.Add<EffectTemplateGenerator>([&](EffectTemplateGenerator& generator) {
            generator.createThis = {spark, SceneObject::NewDormant("Smoke")};
            change(generator);
        });
    }

    /// After each of five frames.
    std::vector<int> ShownCopies(const Component& generator, double step) {
        std::vector<int> counts;
        while (counts.size() < 5) {
            scene.Step(step);
            counts.push_back(std::ranges::count_if(generator.Owner().Children(), &SceneObject::IsActive));
        }
        return counts;
    }
};

TEST_F(Generator, MakesItsCopiesOverTimeAndNeverTwoInAFrame) {
    using testing::ElementsAre;
    // By default three copies are due at 1/3, 2/3 and 1 s. The frames end at 0.3, 0.6, 0.9 and 1.2
    // s, which gives 0, 1, 2, 3.
    EXPECT_THAT(ShownCopies(*Add(), 0.3), ElementsAre(0, 1, 2, 3, 3));
    EXPECT_THAT(ShownCopies(*Add([](auto& g) { g.delayTime = 0.5f; }), 0.3), ElementsAre(0, 0, 1, 2, 3));
    EXPECT_THAT(ShownCopies(*Add([](auto& g) { g.overThisTime = 0; }), 0.3), ElementsAre(1, 2, 3, 3, 3));
    // A negative number counts as one copy, due after the full second and so first seen at 1.2 s.
    EXPECT_THAT(ShownCopies(*Add([](auto& g) { g.thisManyTimes = -4; }), 0.3), ElementsAre(0, 0, 0, 1, 1));
    EXPECT_THAT(ShownCopies(*Add([](auto& g) { g.createThis.clear(); }), 0.3), testing::Each(0));
}

TEST_F(Generator, ReusesItsCopiesAndStaysWithinTheSlotsOfItsFirstShow) {
    const auto generator = Add([](auto& generator) {
        generator.xWidth = 2;
        generator.allUseSameRotation = true;
    });
    SceneObject& object = generator->Owner();
    object.SetLayer(5);
    object.GetTransform().SetPosition({10, 0, 0});
    scene.RunFor(2);
    const std::vector copies(object.Children().begin(), object.Children().end());

    // Fifty copies in a second would have one due within the first frame. The counts stay those of
    // three, so neither the number nor the pace follows the new value.
    generator->thisManyTimes = 50;
    ShowAgain(object);
    EXPECT_THAT(ShownCopies(*generator, 0.3), testing::ElementsAre(0, 1, 2, 3, 3));
    generator->UpdateAnimation(1e9f);
    EXPECT_THAT(object.Children(), testing::ElementsAreArray(copies));
    for (const SceneObject* copy : copies) {
        EXPECT_EQ(copy->Layer(), 5);
        EXPECT_THAT(copy->GetTransform().Position(), Near(Vec3(10, 0, 0), 1.001f));
        EXPECT_THAT(copy->GetTransform().Forward(), Near(copies[0]->GetTransform().Forward()));
    }
}

TEST_F(Generator, AReusedCopyTurnsFurtherFromTheRotationItKept) {
    const auto generator = Add([](auto& generator) { generator.thisManyTimes = 1; });
    const auto turnOfAShow = [&] {
        // The same seed before each show makes both draw the same turn. The copy keeps its
        // rotation from the first show and is turned again, hence first * first.
        Random::Shared().Seed(5);
        ShowAgain(generator->Owner());
        scene.RunFor(2);
        return generator->Owner().Child(0).GetTransform().Rotation();
    };
    const Quat first = turnOfAShow();
    // Without a visible turn first * first would equal first, and a copy that is simply reset
    // would pass below.
    ASSERT_GT(glm::distance(first * Axis::Forward, Axis::Forward), 0.1f) << "the seed draws no turn";
    EXPECT_THAT(turnOfAShow() * Axis::Forward, Near(first * first * Axis::Forward));
}

TEST_F(Generator, APreviewMakesTheCopiesThatAreDueAndDelaysTheirParticles) {
    const auto generator = Add([](auto& generator) {
        generator.createThis.pop_back();
        generator.delayTime = 1;
    });
    // After the delay of 1 s copies are due at 1.33, 1.67 and 2 s, so 1.7 makes two. The particles
    // of the second wait for the delay plus one interval of 1/3.
    generator->UpdateAnimation(1.7f);
    ASSERT_EQ(generator->Owner().ChildCount(), 2);
    SceneObject& second = generator->Owner().Child(1);
    EXPECT_NEAR(second.GetComponent<ParticleSystem>()->main.startDelay, 1 + 1 / 3.0f, 1e-5);
    generator->UpdateAnimation(0.5f);
    EXPECT_FALSE(second.IsActive());
}

class Scaling : public EffectsTest {
protected:
    // The child is inactive, so the scaler has to reach hidden parts too. The members below refer
    // into the effect and must stay declared after it.
    Ref<SceneObject> effect = scene.Build(R"({"components": {"ChangeParticleScale": {}}, "children": [
        {"active": false, "components": {"ParticleSystem": {}, "TrailRenderer": {"endWidth": 3}}}]})");
    ChangeParticleScale& scaler = *effect->GetComponent<ChangeParticleScale>();
    ParticleSystem& system = *effect->Child(0).GetComponent<ParticleSystem>();

    float Size() const { return system.main.startSize.max; }
};

TEST_F(Scaling, FactorsCompoundAndAResetUndoesTheLastEachTime) {
    scaler.ResetScale();
    scaler.ChangeScale(0, false, true);
    scaler.ChangeScale(-1, false, true);
    EXPECT_EQ(Size(), 1);
    EXPECT_EQ(effect->GetTransform().LocalScale(), Vec3(1));

    scaler.ChangeScale(3, false, true);
    scaler.ChangeScale(0.5f, false, false);
    EXPECT_EQ(Size(), 1.5f);
    EXPECT_EQ(effect->GetTransform().LocalScale(), Vec3(3));
    // A reset divides by the last factor and does not forget it: 1.5 / 0.5 = 3, then 6. The trail
    // goes the same way, from 3 * 3 * 0.5 = 4.5 to 9 and 18.
    scaler.ResetScale();
    scaler.ResetScale();
    EXPECT_EQ(Size(), 6);
    EXPECT_EQ(effect->Child(0).GetComponent<TrailRenderer>()->endWidth, 18);
}

TEST_F(Scaling, InTheUiTheFactorFollowsTheRoot) {
    scaler.ChangeScale(2, true, false);
    EXPECT_FLOAT_EQ(Size(), 2 / 72.0f);
    scaler.ResetScale();
    Transform& root = scene.Add("UI_Root")->GetTransform();
    // The first pass gives 2 * 0.01. A root scaled to zero gives no usable factor, so the size
    // stays at the 0.02 of the pass before.
    for (const float rootScale : {0.01f, 0.0f}) {
        root.SetLocalScale(Vec3(rootScale));
        scaler.ChangeScale(2, true, false);
        EXPECT_FLOAT_EQ(Size(), 0.02f);
    }
}

TEST_F(Scaling, ScaledParticlesFlyTheSameWayOnlyLarger) {
    // Speed, gravity, force, speed limits and the ranges of the by-speed modules all take part, so
    // one that was left unscaled would show in the position, colour or rotation.
    const std::string json = R"({"components": {"ParticleSystem": {
        "main": {"startSize": [1, 2], "startSpeed": {"min": 1, "max": 3, "curve": {"keys": [[0, 1], [1, 2]]}},
                 "gravityModifier": 0.3},
        "velocityOverLifetime": [true, 1, [0, 2], 3], "forceOverLifetime": [true, 3, 2, 1],
        "limitVelocityOverLifetime": [true, false, 4, 2, 3, 4, 0.3],
        "colorBySpeed": [true, {"alphaKeys": [[0, 0], [1, 1]]}, [1, 9]],
        "sizeBySpeed": [true, {"curve": {"keys": [[0, 1], [1, 2]]}}, [1, 9]],
        "rotationBySpeed": [true, {"curve": {"keys": [[0, 0], [1, 90]]}}, [1, 9]]}}})";
    for (const auto shape : {ParticleShapeType::Sphere, ParticleShapeType::Box, ParticleShapeType::Mesh}) {
        ParticleSettings plain = *scene.Build(json)->GetComponent<ParticleSystem>();
        plain.shape.type = shape;
        plain.limitVelocityOverLifetime.separateAxes = shape == ParticleShapeType::Box;
        ParticleSettings scaled = plain;
        ScaleParticleSettings(scaled, 4);

        const auto oldest = [](const ParticleSettings& settings) {
            ParticleSimulation simulation(settings);
            simulation.Start(3);
            for (int frame = 0; frame < 50; ++frame) simulation.Step(0.02f, {.mesh = &Mesh::Cube()->Data()});
            return simulation.Particles().front();
        };
        const Particle small = oldest(plain);
        const Particle large = oldest(scaled);
        EXPECT_THAT(large.position, Near(small.position * 4.0f));
        EXPECT_NEAR(large.size, small.size * 4, 1e-3);
        EXPECT_NEAR(large.rotation, small.rotation, 1e-3);
        EXPECT_NEAR(large.color.a, small.color.a, 1e-3);
    }
}

TEST_F(Scaling, TheShapeCountsOnlyInTheLocalModeAndDisabledModulesNever) {
    system.shape.type = ParticleShapeType::Circle;
    system.forceOverLifetime.x = 1;
    scaler.ChangeScale(0.5f, false, false);
    // The first call, in the mode the system starts in, reaches the radius; this second one leaves
    // it at 0.5. The force and the size range stay at 1 in both, as their modules are not enabled.
    system.main.scalingMode = ParticleScaling::Hierarchy;
    scaler.ChangeScale(0.5f, false, false);
    EXPECT_EQ(system.shape.radius, 0.5f);
    EXPECT_EQ(system.shape.arc, 180);
    EXPECT_EQ(system.forceOverLifetime.x.max, 1);
    EXPECT_EQ(system.sizeBySpeed.range.y, 1);
}

}  // namespace
}  // namespace lumora
