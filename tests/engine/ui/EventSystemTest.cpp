/*
 * Checks which object a pointer hits and which events it receives, in what order. The two small
 * components write a word into a shared list for each call, and TakeHeard joins and empties that
 * list, so each comparison covers only what happened since the last one. Other tests query the hit
 * list directly or count clicks on real buttons.
 */
#include "engine/ui/events/EventSystem.h"

#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "engine/base/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ui/TestUi.h"

namespace engine {
namespace {

// Shared by the handlers and all tests here. A test that uses the handlers has to take what it
// caused, or the next one would find it.
std::vector<std::string> heard;

std::string TakeHeard() {
    return Join(std::exchange(heard, {}), " ");
}

// Takes no part in dragging, so a drag that starts on it has to look for a handler further up.
class Presses : public Component,
                public HoverHandler,
                public PressHandler,
                public ClickHandler,
                public DropHandler {
    void OnPointerEnter(const PointerEvent&) override { heard.push_back("enter"); }
    void OnPointerExit(const PointerEvent&) override { heard.push_back("exit"); }
    void OnPointerDown(const PointerEvent&) override { heard.push_back("down"); }
    void OnPointerUp(const PointerEvent&) override { heard.push_back("up"); }
    void OnPointerClick(const PointerEvent&) override { heard.push_back("click"); }
    void OnDrop(const PointerEvent&) override { heard.push_back("drop"); }
};

class Drags : public Component, public DragHandler {
    void OnBeginDrag(const PointerEvent&) override { heard.push_back("begin"); }
    // Records the movement since the previous event, so a drag of 30 in two steps is heard as 15
    // twice.
    void OnDrag(const PointerEvent& event) override { heard.push_back(fmt::format("drag{}", event.delta.x)); }
    void OnEndDrag(const PointerEvent&) override { heard.push_back("end"); }
};

TEST(EventSystem, APressBecomesAClickOrADragAsTheHandlersAroundItAllow) {
    TestUi ui;
    const auto list = ui.AddRect("List", {0, 0, 500, 500});
    const auto item = ui.Place<Presses>({0, 0, 100, 100}, list);
    ui.Place<Image>({0, 0, 100, 100}, item->Owner());

    // The pointer stays on the item and no drag handler claims it, so moving 30 still ends in a
    // click.
    ui.Drag({50, 50}, {30, 0}, 2);
    EXPECT_EQ(TakeHeard(), "enter down up click exit") << "nobody takes the drag";
    ui.Drag({50, 50}, {200, 0}, 1);
    EXPECT_EQ(TakeHeard(), "enter down exit up") << "released elsewhere";

    list->AddComponent<Drags>();
    ui.Drag({50, 50}, {6, 0}, 1);
    EXPECT_EQ(TakeHeard(), "enter down up click exit") << "below the threshold";
    // When the list takes over, the item is released before the drag begins and gets no click. It
    // still gets the drop, because the pointer is over it at the end.
    ui.Drag({50, 50}, {30, 0}, 2);
    EXPECT_EQ(TakeHeard(), "enter down up begin drag15 drag15 drop end exit") << "the list takes it over";

    item->Owner().AddComponent<Drags>();
    // Here presser and dragger are the same object, so the press is kept and up and click follow
    // at the release.
    ui.Drag({50, 50}, {30, 0}, 1);
    EXPECT_EQ(TakeHeard(), "enter down begin drag30 up click drop end exit") << "the item takes it itself";

    ui.Press({50, 50});
    // A cancelled touch lets go without a click.
    Input::InjectTouch(0, TouchPhase::Cancelled, {50, 50});
    ui.Step();
    EXPECT_EQ(TakeHeard(), "enter down up exit");
}

TEST(EventSystem, TheMouseHoversAndClicks) {
    TestUi ui;
    ui.Place<Image>({0, 0, 100, 100})->Owner().AddComponent<Presses>();
    ui.Step();
    EXPECT_EQ(TakeHeard(), "") << "a mouse that has never moved is nowhere";

    // All four inputs arrive before the next frame. They have to be worked through in order: if
    // only the last state counted, the mouse would be at 150 with its button up and nothing would
    // be heard.
    Input::InjectMouseMove({50, 50});
    Input::InjectMouseButton(MouseButton::Left, true);
    Input::InjectMouseButton(MouseButton::Left, false);
    Input::InjectMouseMove({150, 50});
    ui.StepFrames(3);
    EXPECT_EQ(TakeHeard(), "enter down up click exit");
}

TEST(EventSystem, HitsComeTopmostFirstAndRespectFlatteningTurningAndSwitches) {
    TestUi ui;
    const auto back = ui.Place<Image>({0, 0, 200, 200});
    const auto front = ui.Place<Image>({50, 90, 100, 20});
    const auto hitsAt = [](Vec2 point) {
        std::vector<Ref<SceneObject>> hits;
        EventSystem::HitTest(point, hits);
        return hits;
    };
    const Ref<SceneObject> backObject = back->Owner();
    const Ref<SceneObject> frontObject = front->Owner();
    EXPECT_THAT(hitsAt({60, 100}), testing::ElementsAre(frontObject, backObject));

    // A depth scale of 0 leaves the transform without an inverse, yet the flat image must still be
    // hit. Turned about its centre at (100, 100), it covers 90 to 110 across and 50 to 150 up, so
    // the two points swap results.
    front->GetTransform().SetLocalScale({1, 1, 0});
    front->GetTransform().SetLocalEulerAngles({0, 0, 90});
    EXPECT_THAT(hitsAt({100, 60}), testing::ElementsAre(frontObject, backObject));
    EXPECT_THAT(hitsAt({60, 100}), testing::ElementsAre(backObject));

    // Two ways to opt out: a switch on the graphic itself and one on a group. Both images cover
    // (100, 100), so an empty list needs both to work.
    back->receivesHits = false;
    frontObject->AddComponent<CanvasGroup>()->SetTakesHits(false);
    EXPECT_THAT(hitsAt({100, 100}), testing::IsEmpty());
}

TEST(EventSystem, TwoFingersWorkTwoButtonsWhoseListenersMayFailOrDestroyThem) {
    TestUi ui;
    LogCapture log;
    int clicks = 0;
    for (float x : {0.0f, 200.0f}) {
        const auto button = ui.Place<Image>({x, 0, 100, 100})->Owner().AddComponent<Button>();
        // The three listeners run in order. The first throws and the second destroys the button,
        // yet the third still has to count, which gives two clicks and two logged errors for two
        // buttons.
        button->onClick.Connect([] { throw Error("a bad listener"); });
        button->onClick.Connect([button] { button->Owner().Destroy(); });
        button->onClick.Connect([&] { ++clicks; });
    }
    // The finger numbers are neither 0 nor consecutive, so they have to serve as identities. Both
    // are down together, and releasing one must not disturb the press of the other.
    ui.Press({50, 50}, 4);
    ui.Press({250, 50}, 9);
    ui.Release({50, 50}, 4);
    ui.Release({250, 50}, 9);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(log.Count("a bad listener"), 2);
    EXPECT_FALSE(EventSystem::TopHit({50, 50}));
}

}  // namespace
}  // namespace engine
