/*
 * Checks the physics queries and contact notices through whole scenes rather than single shapes.
 * Scenes are mostly built from JSON, then changed through their components, and either a ray is
 * cast at once or the scene is stepped so that listeners hear about contacts. Recorder turns those
 * notices into short strings whose order the tests compare. The flat colliders get the same
 * treatment, along with a point test for polygons.
 */
#include "engine/physics/Physics.h"

#include "engine/graphics/Mesh.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Types.h"
#include "tests/support/Near.h"
#include "tests/support/TestScene.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Registers the physics types first, because the scenes name their colliders as text.
class PhysicsTest : public testing::Test {
protected:
    PhysicsTest() { RegisterPhysicsTypes(); }

    // Gives the distance to the first hit from the origin, or -1 for a miss, so hits and misses
    // fit in one table. The direction has length 3 on purpose: distances must still come out in
    // world units.
    static float DistanceAlongX(int layerMask = Physics::DefaultLayers) {
        const std::optional<RaycastHit> hit = Physics::Raycast({}, {3, 0, 0}, Infinity, layerMask);
        return hit ? hit->distance : -1;
    }

    TestScene scene;
};

// One recorder serves both the solid and the flat listeners, whose callbacks differ only in their
// collider and contact types.
template <class Listener, class ColliderType, class ContactType>
class Recorder : public Listener {
public:
    // Hands over what was heard and empties the record, so the next call returns only newer
    // notices.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    ContactType lastCollision;

private:
    void Note(const char* kind, ContactPhase phase) {
        // Indexed by the value of ContactPhase, so the order of these words must match that of the
        // enum.
        constexpr const char* Phases[] = {" enter", " stay", " exit"};
        heard.push_back(std::string(kind) + Phases[static_cast<int>(phase)]);
    }
    void OnCollision(ContactPhase phase, const ContactType& collision) override {
        Note("collision", phase);
        // Overwritten in every phase, so after an exit it holds what the exit notice carried.
        lastCollision = collision;
    }
    void OnTrigger(ContactPhase phase, Ref<ColliderType>) override { Note("trigger", phase); }

    std::vector<std::string> heard;
};

TEST_F(PhysicsTest, RaysHitEachShapeOnceNearestFirst) {
    scene.Build(R"({"position": [20, 0, 0], "scale": [1, 3, 1], "components": {"SphereCollider": {}}})");
    scene.Build(
        R"({"position": [10, 0, 0], "rotation": [0, 45, 0], "components": {"BoxCollider": {"size": [2, 2, 2]}}})");
    scene.Build(
        R"({"position": [30, 0, 0], "rotation": [0, 0, 90], "components": {"CapsuleCollider": {"height": 4}}})");
    // This box surrounds the start of the ray and must not be reported.
    scene.Build(R"({"components": {"BoxCollider": {}}})");
    const auto mesh = scene.Build(R"({"position": [40, 0.1, 0.2], "scale": [4, 1, 1]})");
    mesh->AddComponent<MeshCollider>()->SetSharedMesh(Mesh::Cube());

    const std::vector<RaycastHit> hits = Physics::RaycastAll({}, {1, 0, 0});
    // The turned box shows its edge, sqrt(2) before 10. The sphere takes its largest scale, so its
    // radius is 1.5 and it is hit at 18.5. The capsule lies along x and reaches 2 before 30, and
    // the cube, stretched to 4, begins at 38.
    const float expected[] = {10 - std::sqrt(2.0f), 18.5f, 28, 38};
    ASSERT_EQ(hits.size(), std::size(expected));
    for (size_t index = 0; index < hits.size(); ++index)
        EXPECT_NEAR(hits[index].distance, expected[index], 0.002f);
    EXPECT_THAT(hits[3].normal, Near(Vec3(-1, 0, 0)));
    // A length of 19 takes in the hits at about 8.59 and 18.5 and stops short of the one at 28.
    EXPECT_EQ(Physics::RaycastAll({}, {1, 0, 0}, 19).size(), 2u);
    // A ray without direction, or from an infinite start, finds nothing instead of failing.
    EXPECT_FALSE(Physics::Raycast({}, {}));
    EXPECT_FALSE(Physics::Raycast(Vec3(Infinity), {1, 0, 0}));
}

// No scene step runs between a change and its ray, so the query itself must see moved, resized,
// disabled and destroyed colliders.
TEST_F(PhysicsTest, TheNextRaySeesEveryChange) {
    const auto parent =
        scene.Build(R"({"children": [{"position": [5, 0, 0], "components": {"BoxCollider": {}}}]})");
    const Ref<BoxCollider> box = parent->GetComponentInChildren<BoxCollider>();
    // The changes add up, so their order matters. With the parent at 2 and scale 2 the box's
    // centre is at 2 + 2 * 5 = 12; size 1 then puts its face at 11, and size 3 at 9. An infinite
    // size takes the box out until a finite one is set. Layer 2 is outside the default mask, layer
    // 31 inside it.
    const struct {
        std::function<void()> change;
        float distance;
    } steps[] = {
        {[] {}, 4.5f},
        {[&] { parent->GetTransform().SetPosition({2, 0, 0}); }, 6.5f},
        {[&] { parent->GetTransform().SetLocalScale(Vec3(2)); }, 11},
        {[&] { box->SetSize(Vec3(3)); }, 9},
        {[&] { box->SetSize(Vec3(Infinity)); }, -1},
        {[&] { box->SetSize(Vec3(1)); }, 11},
        {[&] { parent->SetActive(false); }, -1},
        {[&] { parent->SetActive(true); }, 11},
        {[&] { box->Owner().SetLayer(2); }, -1},
        {[&] { box->Owner().SetLayer(31); }, 11},
        {[&] { parent->Destroy(); }, -1},
    };
    for (const auto& step : steps) {
        step.change();
        EXPECT_NEAR(DistanceAlongX(), step.distance, 0.002f) << "step " << &step - steps;
    }
}

TEST_F(PhysicsTest, ACharacterHearsTheTriggerItCrossesAndTheWallThatStopsIt) {
    scene.Build(R"({"position": [2, 0, 0], "components": {"BoxCollider": {"isTrigger": true}}})");
    const auto wall =
        scene.Build(R"({"position": [6, 0, 0], "components": {"BoxCollider": {"size": [1, 9, 9]}}})");
    const auto hero = scene.Add<CharacterController>();
    const auto ears = hero->Owner().AddComponent<Recorder<ContactListener, Collider, Collision>>();
    // The strides lead to x 0.9, 1.9, 2.4 and 3.4, past a trigger that spans 1.5 to 2.5, and the
    // last would go far beyond the wall whose face is at 5.5.
    for (float stride : {0.9f, 1.0f, 0.5f, 1.0f, 9.0f}) {
        hero->Move({stride, 0, 0});
        scene.Step();
    }
    EXPECT_THAT(ears->Take(),
                ElementsAre("trigger enter", "trigger stay", "trigger exit", "collision enter"));
    EXPECT_EQ(&ears->lastCollision.collider->Owner(), wall.Get());
    EXPECT_THAT(ears->lastCollision.normal, Near(Vec3(-1, 0, 0)));
    EXPECT_NEAR(ears->lastCollision.point.x, 5.5f, 0.01f);

    // Without a further move the character still touches the wall, which gives the stay.
    // Destroying the wall gives one exit, although two frames follow.
    scene.Step();
    wall->Destroy();
    scene.StepFrames(2);
    EXPECT_THAT(ears->Take(), ElementsAre("collision stay", "collision exit"));
}

// The box lies 50 units deeper than the ball, which must make no difference to flat colliders.
TEST_F(PhysicsTest, FlatCollidersHearEachOtherWhateverTheirDepth) {
    const auto box = scene.Build(R"({"position": [2, 0, 50], "components": {"BoxCollider2D": {}}})");
    const auto ball = scene.Add<CircleCollider2D>();
    const auto ears = ball->Owner().AddComponent<Recorder<ContactListener2D, Collider2D, Collision2D>>();
    scene.Step();
    ball->GetTransform().SetPosition({1.1f, 0, 0});
    scene.StepFrames(2);
    // Turning a touching collider into a trigger ends the collision and enters the trigger within
    // the same step.
    box->GetComponent<Collider2D>()->isTrigger = true;
    scene.Step();
    EXPECT_THAT(ears->Take(),
                ElementsAre("collision enter", "collision stay", "collision exit", "trigger enter"));
    EXPECT_THAT(ears->lastCollision.point, Near(Vec2(1.5f, 0)));
    EXPECT_THAT(ears->lastCollision.normal, Near(Vec2(-1, 0)));
}

TEST_F(PhysicsTest, AConcavePolygonHoldsExactlyItsPointsEitherWayRound) {
    const auto polygon = scene.Add<PolygonCollider2D>();
    polygon->GetTransform().SetLocalScale(Vec3(100));
    // A U shape with a notch open at the top, and an extra point in the middle of its lower edge
    // that must not disturb the result.
    polygon->points = {{0, 0}, {1.5f, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    for (int turn = 0; turn < 2; ++turn) {
        // The samples end in 5 while the edges lie on multiples of 100, so no sample falls on an
        // edge, where the answer would be open to doubt.
        for (float x = -25; x < 350; x += 10) {
            for (float y = -25; y < 350; y += 10) {
                const bool inSquare = x > 0 && x < 300 && y > 0 && y < 300;
                const bool inNotch = x > 100 && x < 200 && y > 100;
                ASSERT_EQ(polygon->OverlapPoint({x, y}), inSquare && !inNotch) << x << ", " << y;
            }
        }
        // The second turn runs the same points in the opposite winding.
        std::ranges::reverse(polygon->points);
    }
    // One infinite point makes the whole polygon hold nothing, even at its own corner.
    polygon->points = {{0, 0}, {1, 1}, {Infinity, 0}};
    EXPECT_FALSE(polygon->OverlapPoint({0, 0}));
}

}  // namespace
}  // namespace engine
