/*
 * Plays each effect, hides it and plays it again, and demands that the showings look alike frame
 * by frame. Look turns one frame into a list of numbers, Show collects such lists into a film, and
 * the test compares the films. Equal films need equal conditions: the random numbers are seeded
 * before each show, frame lengths are exact in binary, and an effect is hidden when its show
 * begins. A property that Look does not read can differ unnoticed.
 */
#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "tests/client/world/effects/EffectsFixture.h"
#include "tests/support/clips/TestClips.h"

namespace lumora {
namespace {

/// A power of two, so that no show lands on the other side of a delay by rounding.
constexpr double Step = 1 / 32.0;

/// What a viewer could tell of an effect, as numbers.
std::vector<float> Look(SceneObject& effect) {
    std::vector<float> look{Time::Scale()};
    const auto add = [&](const Vec4& numbers) {
        look.insert(look.end(), {numbers.x, numbers.y, numbers.z, numbers.w});
    };
    // Hidden objects add no numbers, so switching one off changes the length of the list. The
    // sibling index tells A from B, which otherwise start in the same place.
    effect.Walk(Inactive::Skipped, [&](SceneObject& object) {
        look.push_back(static_cast<float>(object.SiblingIndex()));
        for (int column = 0; column < 4; ++column) add(object.GetTransform().LocalToWorld()[column]);
        if (const auto renderer = object.GetComponent<Renderer>(); renderer && renderer->IsEnabled()) {
            add(renderer->properties.GetVector("_MainTex_ST"));
            add(renderer->properties.GetVector("_Color"));
            // A scroller may write to the material instead of the renderer's properties, so both
            // are read.
            if (const auto material = renderer->SharedMaterial())
                add({material->TextureOffset("_MainTex"), 0, 0});
        }
        if (const auto trail = object.GetComponent<TrailRenderer>()) look.push_back(trail->time);
        if (const auto system = object.GetComponent<ParticleSystem>()) {
            for (const Particle& particle : system->Simulation().Particles())
                add({particle.position, particle.size});
        }
    });
    return look;
}

class Replay : public EffectsTest {
protected:
    using Film = std::vector<std::vector<float>>;

    // TexturedEffect has enabled the effect once already, but without a frame. It is hidden again
    // before the clip is assigned, so that the first film begins with the clip in place.
    Ref<SceneObject> Animated(const std::string& components) {
        const auto effect = TexturedEffect(components);
        effect->SetActive(false);
        const auto clip = MovingClip("Rise", "A", {}, Axis::Up);
        if (const auto player = effect->GetComponent<ClipPlayer>()) player->SetDefaultClip(clip);
        if (const auto animator = effect->GetComponent<Animator>())
            animator->SetController(ControllerOf({{clip}}));
        scene.Step(Step);
        return effect;
    }

    Film Show(SceneObject& effect, int frames) {
        // Seeded before the effect is enabled, since enabling may already draw numbers. The five
        // hidden frames at the end let a timer that wrongly keeps its state spoil the next show.
        Random::Shared().Seed(7);
        effect.SetActive(true);
        Film film;
        while (std::ssize(film) < frames) {
            scene.Step(Step);
            film.push_back(Look(effect));
        }
        effect.SetActive(false);
        scene.StepFrames(5, Step);
        return film;
    }
};

TEST_F(Replay, EveryTimedComponentPlaysAlikeWhenShownAgain) {
    const std::string sparks =
        R"("ParticleSystem": {"main": {"startSize": [1, 2]}, "shape": {"type": "Sphere"}})";
    const std::string ramp =
        R"("m_AniCurve": {"keys": [[0, 0], [1, 1]]}, "m_bApplyOption": [true, true, true, true])";
    const auto curve = [&](const std::string& fields) {
        return R"("NcCurveAnimation": {"m_fDelayTime": 0.2, "m_fDurationTime": 0.6, "m_CurveInfoList": [{)" +
               ramp + ", " + fields + "}]}";
    };
    // Some pairs of components appear in both orders, so that the result may not depend on which
    // of the two comes first.
    const std::string effects[] = {
        R"("DelayChange": {"ChangeData": [["A", 0.2, true], ["B", 0.8, false]]})",
        R"("DelayedActivate": {"target": "A", "delay": 0.7})",
        R"("DelayedDeactivate": {"target": "A", "delay": 0.7})",
        R"("ParticleDelay": {"delayTime": 0.3}, "Animator": {}, )" + sparks,
        sparks + R"(, "Animator": {}, "ParticleDelay": {"delayTime": 0.7})",
        R"("EffectMoveThis": {"delay": 0.2, "moveDis": 0.6})",
        R"("EffectRotateThis": {"delayTime": 0.2})",
        R"("EffectRotateByVector": {"delayTime": 0.2, "rotationSpeed": [10, 20, 30]})",
        R"("EffectRandomRotation": {"randomY": [10, 350]}, "Animator": {})",
        R"("EffectTemplateGenerator": {"createThis": ["A", "B"], "overThisTime": 0.9, "xWidth": 4, "yRotMax": 0})",
        R"("AnimationHelper": {"ActionList": [{"name": "Rise", "speed": 2, "loopTime": 9}],
                               "helperMove": [true, 0.2, 0.8, 4]}, "ClipPlayer": {})",
        R"("TimeScaleCtrl": {"timeScaleCurve": {"keys": [[0, 1], [0.2, 0.5, 1e99, 1e99]]}})",
        R"("AnimatorScaleCtrl": {"timeScaleCurve": {"keys": [[0, 1], [1, 0.1]]}}, "Animator": {})",
        R"("TrailRenderer": {}, "EffectTRHandler": {"trailList": ["."], "timeList": [0.3]})",
        R"("NcSpriteAnimation": {"m_fps": 10, "m_startFrame": 2, "m_frameNum": 8, "m_isLoop": false})",
        R"("NcUvAnimation": {"delay": 0.2, "m_fOffsetY": 0.5})",
        R"("SM_UVScroller": {"speedX": 0.5, "speedY": 2})",
        R"("NcAnimation": {}, "ClipPlayer": {})",
        R"("ClipPlayer": {}, "NcAnimation": {})",
        R"("NcAnimatorAnimation": {}, "Animator": {})",
        R"("NcBillboard": {"m_RatationMode": "RND"}, "Animator": {})",
        curve(R"("m_ApplyType": "POSITION")"),
        curve(R"("m_ApplyType": "ROTATION", "m_fValueScale": 90)"),
        curve(R"("m_ApplyType": "SCALE")"),
        curve(R"("m_ApplyType": "MATERIAL_COLOR", "m_ToColor": [0, 0, 0, 0])"),
        curve(R"("m_ApplyType": "TEXTUREUV")") + R"(, "NcUvAnimation": {})",
    };
    AddMainCamera({0, 3, -5});
    // Each frame holds exactly eight fixed steps, so no show gets one more or fewer than another.
    Time::SetFixedDelta(Step / 8);
    for (const std::string& components : effects) {
        SCOPED_TRACE(components);
        const auto effect = Animated(components);
        const Film first = Show(*effect, 40);
        // If all frames equalled the first, the comparisons below would pass without proving
        // anything.
        EXPECT_LT(std::ranges::count(first, first.front()), std::ssize(first)) << "nothing happened";

        // Once after playing to the end, and once after being cut short.
        for (const int frames : {15, 40}) {
            // Fifteen frames are 0.47 s, so a delay of 0.7 s is cut off while it still counts.
            const Film again = Show(*effect, frames);
            for (int frame = 0; frame < frames; ++frame) {
                // Pointwise also requires equal lengths, so an object shown in one film but hidden
                // in the other fails here. A failure ends the whole test, and the effects after it
                // are not tried.
                ASSERT_THAT(again[frame], testing::Pointwise(testing::FloatNear(1e-3f), first[frame]))
                    << frame;
            }
        }
    }
}

}  // namespace
}  // namespace lumora
