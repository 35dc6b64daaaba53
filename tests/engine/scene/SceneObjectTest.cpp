/*
 * Checks the life of scene objects: the order of their callbacks, ending them at awkward moments,
 * searching, sibling order, transforms and work posted from other threads. Probes write each
 * callback into a shared journal, which a test takes and empties after stepping the scene. Handles
 * turn false once their object is destroyed, and many checks rely on that.
 */
#include <thread>

#include "engine/base/Error.h"
#include "tests/engine/scene/Probe.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Near.h"
#include "tests/support/TestScene.h"

namespace engine {

using testing::ElementsAre;
using testing::EndsWith;

TEST(SceneObject, CallbacksComeInTheOrderOfEnabling) {
    TestScene scene;
    const auto a = scene.Add("a");
    const auto b = scene.Add("b", a);
    b->SetActive(false);
    // On an inactive object the probe gets no callback yet. It was added first, but a's probe
    // comes before it in the journal because the order follows enabling.
    b->AddComponent<Probe>();
    const auto first = a->AddComponent<Probe>();
    b->SetActive(true);
    scene.Step();
    EXPECT_EQ(Probe::TakeJournal(),
              "a.Create a.Enable b.Create b.Enable a.Start b.Start a.Fixed b.Fixed a.Update b.Update a.Late "
              "b.Late ");

    first->SetEnabled(false);
    first->SetEnabled(true);
    // Enabling again puts a behind b and does not repeat Start. The step is too short to bring a
    // fixed update.
    scene.Step(0.001);
    EXPECT_EQ(Probe::TakeJournal(), "a.Disable a.Enable b.Update a.Update b.Late a.Late ");

    a->SetParent(scene.Add("c"));
    a->Destroy();
    // A new parent is announced to the whole subtree. On destruction every Disable comes before
    // the first Destroy, parents first in both rounds.
    EXPECT_EQ(Probe::TakeJournal(), "a.Parent b.Parent a.Disable b.Disable a.Destroy b.Destroy ");
    EXPECT_FALSE(a || b || first);
    EXPECT_THROW(b->Name(), Error);
}

TEST(SceneObject, MayBeEndedFromInsideAnyOfItsCallbacks) {
    // The probe's own end, its object's, its root's, and mere deactivation of the root. Each is
    // tried from each of the eight callbacks.
    const std::function<void(Probe&)> endings[] = {
        [](Probe& probe) { probe.Destroy(); }, [](Probe& probe) { probe.Owner().Destroy(); },
        [](Probe& probe) { probe.Owner().Root().Destroy(); },
        [](Probe& probe) { probe.Owner().Root().SetActive(false); }};
    TestScene scene;
    const LogCapture log;
    for (const char* callback :
         {"Create", "Enable", "Start", "Fixed", "Update", "Late", "Disable", "Destroy"}) {
        for (const auto& ending : endings) {
            const auto root = scene.Add("root");
            const auto child = scene.Add("x", root);
            // The hook is passed to AddComponent, because hanging it on afterwards would be too
            // late for Create and Enable.
            child->AddComponent<Probe>([&](Probe& probe) { probe.on[callback] = ending; });
            scene.StepFrames(2);
            // The hook may have ended either object already. Where it has not, this ends them, and
            // so also sets off the hooks on Disable and Destroy.
            DestroyIfAlive(child);
            DestroyIfAlive(root);
            scene.Step();

            const std::string journal = Probe::TakeJournal();
            EXPECT_THAT(journal, EndsWith("x.Destroy ")) << callback;
            // First and last find agree only if there was exactly one Destroy. The next check
            // wants Disable if and only if there was an Enable: a probe ended in Create has
            // neither.
            EXPECT_EQ(journal.find("Destroy"), journal.rfind("Destroy")) << journal;
            EXPECT_EQ(journal.find("Enable") == std::string::npos,
                      journal.find("Disable") == std::string::npos)
                << journal;
        }
    }
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
    EXPECT_TRUE(SceneObject::Roots().empty());
}

TEST(SceneObject, AFailingCallbackIsLoggedAndTheFrameGoesOn) {
    TestScene scene;
    const LogCapture log;
    scene.Add("a")->AddComponent<Probe>()->on["Update"] = [](Probe&) { throw Error("broken"); };
    scene.Add("b")->AddComponent<Probe>();
    scene.Step();
    // The probe notes a.Update before its hook throws. Afterwards b still gets its update and a
    // its late update.
    EXPECT_THAT(Probe::TakeJournal(), EndsWith("a.Update b.Update a.Late b.Late "));
    EXPECT_THAT(log.Errors(), ElementsAre("broken"));
}

TEST(SceneObject, IsFoundByNameAndPathOnlyWhileActive) {
    TestScene scene;
    const auto menu = scene.Add("Menu");
    const auto older = scene.Add("Title", scene.Add("Panel", menu));
    const auto newer = scene.Add("Title");
    // A bare name matches at any depth, a leading slash starts at the roots, and a path needs
    // direct parents, so "Menu/Title" finds nothing.
    EXPECT_EQ(SceneObject::Find("Title"), older);
    EXPECT_EQ(SceneObject::Find("/Title"), newer);
    EXPECT_EQ(SceneObject::Find("/Menu/Panel/Title"), older);
    EXPECT_FALSE(SceneObject::Find("Menu/Title"));

    menu->SetActive(false);
    EXPECT_EQ(SceneObject::Find("Title"), newer);
    // Unlike Find, FindChild also reaches inactive objects.
    EXPECT_EQ(menu->FindChild("Panel/Title"), older);
    newer->SetName("Caption");
    EXPECT_FALSE(SceneObject::Find("Title"));
    EXPECT_EQ(SceneObject::Find("Caption"), newer);
}

TEST(SceneObject, KeepsItsChildrenInOrder) {
    TestScene scene;
    const auto list = scene.Add("List");
    for (const char* name : {"a", "b", "c", "d"}) scene.Add(name, list);
    // From a b c d this makes a d b c. The index 99 is limited to the last place, giving d b c a,
    // and without b there remain d c a.
    list->FindChild("d")->SetSiblingIndex(1);
    list->FindChild("a")->SetSiblingIndex(99);
    list->FindChild("b")->Destroy();
    std::string order;
    for (const SceneObject* child : list->Children())
        order += child->Name() + std::to_string(child->SiblingIndex());
    EXPECT_EQ(order, "d0c1a2");
    EXPECT_THROW(list->SetParent(list->Child(0)), Error);
    EXPECT_THROW(list->Child(3), Error);
}

TEST(Transform, FollowsItsParentAndKeepsItsWorldPlaceWhenMoved) {
    TestScene scene;
    const auto parent = scene.Build(R"({"position": [10, 0, 0], "rotation": [0, 90, 0], "scale": [2, 2, 2],
                                        "children": [{"name": "Child", "position": [0, 0, 1]}]})");
    Transform& child = parent->FindChild("Child")->GetTransform();
    // The child's (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees to (2, 0, 0) and moved by
    // 10.
    EXPECT_THAT(child.Position(), Near(Vec3(12, 0, 0)));
    const uint32_t version = child.Version();
    parent->GetTransform().SetLocalPosition({0, 5, 0});
    EXPECT_NE(child.Version(), version);
    // The child is now at (2, 5, 0). The offset (2, 0, 0) is turned back and halved, which gives
    // (0, 0, 1).
    EXPECT_THAT(child.PointToLocal({4, 5, 0}), Near(Vec3(0, 0, 1)));

    child.Owner().SetParent(nullptr);
    EXPECT_THAT(child.LocalPosition(), Near(Vec3(2, 5, 0)));
    EXPECT_THAT(child.LocalScale(), Near(Vec3(2, 2, 2)));
    EXPECT_THAT(child.Forward(), Near(Axis::Right));
    EXPECT_THROW(child.SetPosition({Infinity, 0, 0}), Error);
}

TEST(FrameLoop, RunsWhatOtherThreadsPostOnTheMainThread) {
    TestScene scene;
    int ran = 0;
    const std::jthread poster([&] {
        // A call run on another thread would add 0, so 100 is reached only if all of them ran on
        // the main thread.
        for (int i = 0; i < 100; ++i) FrameLoop::Post([&] { ran += IsMainThread(); });
    });
    EXPECT_TRUE(scene.WaitFor([&] { return ran == 100; }));
}

}  // namespace engine
