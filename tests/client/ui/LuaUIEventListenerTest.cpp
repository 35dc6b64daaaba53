/*
 * Sends touches, drags and mouse input to one scene object and checks which script hooks run, in
 * what order and with which arguments. Hooks set through `Relay` append words to the script's
 * `heard` table; `TakeHeard` joins those words and empties the table, so an expected string covers
 * what happened since the previous reading. A test sets its hooks, acts through `ui`, then reads.
 * Where a click depends on time, `RunFor` has to pass that time before the reading.
 */
#include "client/ui/LuaUIEventListener.h"

#include <gmock/gmock.h>

#include "client/ui/Types.h"
#include "client/ui/UiBridge.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "tests/support/LogCapture.h"
#include "tests/support/script/TestScript.h"
#include "tests/support/ui/TestUi.h"

namespace lumora {
namespace {

using namespace engine;

const Vec2 OnItem(50, 50);

/// The script has the object `item`, `Relay` for the class, and `note(word)` for a function that is heard.
class RelayTest : public testing::Test {
protected:
    // `script` is an optional so that it can be made here, after the types are registered; a plain
    // member would exist before this body ran.
    RelayTest() {
        RegisterClientUiTypes();
        script.emplace();
        script->Set("item", item);
        // `hear` looks up the global `heard` at the time of the call, so it goes on working after
        // `TakeHeard` puts a new table there. `table.concat` accepts strings and numbers, which is
        // why hooks pass a boolean or a possible nil through `tostring`.
        Run(R"(
            Relay, heard = LuaUIEventListener, {}
            function hear(...) heard[#heard + 1] = table.concat({...}, ":") end
            function note(word) return function() hear(word) end end
        )");
    }

    void Run(std::string_view code) { script->Run(code); }

    std::string TakeHeard() {
        const auto heard = script->Evaluate<std::string>("table.concat(heard, ' ')");
        Run("heard = {}");
        return heard;
    }

    LogCapture log;
    TestUi ui;
    std::optional<TestScript> script;
    // Declared after `ui`, which must exist to place it. It covers 0 to 100 on both axes, so a
    // touch at (500, 500) falls beside it.
    Ref<SceneObject> item = ui.Place<Image>({0, 0, 100, 100})->Owner();
};

TEST_F(RelayTest, ATapReachesEachFunctionInOrderWithItsArguments) {
    Run(R"(
        Relay.SetOnEnter(item, function(object) hear("enter", object.name) end)
        Relay.SetOnSelect(item, note("select"))
        Relay.SetOnDown(item, function(object, finger, at) hear("down", object.name, finger, at.x) end)
        Relay.SetOnUp(item, function(event, finger) hear("up", event.position.y, finger) end)
        Relay.SetOnClickPoint(item, function(at) hear("point", at.x) end)
        Relay.Get(item):SetEmojiTextClick(function() hear("link") error("a bad hook") end)
        Relay.SetOnClick(item, function(object) hear("click", object.name) end)
        Relay.Get(item).onDelegateClick = note("delegate")
        Relay.SetOnExit(item, note("exit"))
        Relay.SetOnDeselect(item, note("deselect"))
    )");
    // The point differs in x and y, so the string shows which coordinate a hook read: 20 is the x
    // that down and point report, 30 the y that up reports.
    ui.Press({20, 30}, 7);
    ui.Release({20, 30}, 7);
    ui.Tap({500, 500});
    EXPECT_EQ(TakeHeard(),
              "enter:Image select down:Image:7:20 up:30:7 point:20 link click:Image delegate exit deselect");
    // The link hook raises its error after it has been heard, and click and delegate still follow:
    // a failing hook is logged and does not stop the next ones.
    EXPECT_EQ(log.Count("a bad hook"), 1);

    // The mouse has no finger, so down reports -1. The button stays pressed from here on.
    Input::InjectMouseMove(OnItem);
    Input::InjectMouseButton(MouseButton::Left, true);
    ui.Step();
    EXPECT_EQ(TakeHeard(), "enter:Image select down:Image:-1:50");
    // A click made by the system brings no down or up, and its point is 0. The select hook then
    // runs once in each of the two frames, as the item is still selected.
    Run("Relay.SetOnUpdateSelect(item, note('selected')); Relay.ClickObjectBySystem(item)");
    ui.StepFrames(2);
    EXPECT_EQ(TakeHeard(), "point:0 link click:Image delegate selected selected");
}

TEST_F(RelayTest, ASingleClickWaitsToSeeWhetherItIsADoubleOne) {
    Run("Relay.SetOnClick(item, note('single')); Relay.SetOnDoubleClick(item, note('double'), 400)");
    ui.Tap(OnItem);
    // 0.36 s is short of the 400 ms window, so the click is still held back; the next 0.08 s make
    // 0.44 s and let it out as a single one.
    ui.RunFor(0.36);
    EXPECT_EQ(TakeHeard(), "");
    ui.RunFor(0.08);
    EXPECT_EQ(TakeHeard(), "single");

    // The first two taps pair up at once. The third cannot join them, so it starts a new wait and
    // ends as a single click.
    for (int tap = 0; tap < 3; ++tap) ui.Tap(OnItem);
    ui.RunFor(1);
    EXPECT_EQ(TakeHeard(), "double single");

    ui.Tap(OnItem);
    item->SetActive(false);
    item->SetActive(true);
    ui.Tap(OnItem);
    ui.RunFor(1);
    EXPECT_EQ(TakeHeard(), "single") << "hiding forgets the first click";

    // With the shield on, clicks do not wait for a partner: both are heard as single ones although
    // no time is run before the reading.
    Run("Relay.shieldDoubleClick = true");
    ui.Tap(OnItem);
    ui.Tap(OnItem);
    EXPECT_EQ(TakeHeard(), "single single");
}

TEST_F(RelayTest, ALongPressTakesThePlaceOfTheClick) {
    Run(R"(
        Relay.SetOnLongClick(item, 1000)
        Relay.SetOnDown(item, function(_, finger) hear("down", finger) end)
        Relay.SetOnUp(item, note("up"))
        Relay.SetOnClickPoint(item, note("point"))
        Relay.SetOnClick(item, note("click"))
    )");
    // The two seconds after the release outlast the 1000 ms of a long press, so a hook that came
    // late would still be in the result.
    const auto hold = [&](double seconds, Vec2 releasedAt) {
        ui.Press(OnItem, 2);
        ui.RunFor(seconds);
        ui.Release(releasedAt, 2);
        ui.RunFor(2);
        return TakeHeard();
    };
    EXPECT_EQ(hold(0.9, OnItem), "point click");
    // Down and up are heard here because the press passed 1000 ms; the 0.9 s press above gave
    // neither. The point hook still runs, while the click is swallowed.
    EXPECT_EQ(hold(1.1, OnItem), "down:2 up point");
    EXPECT_EQ(hold(1.1, {500, 500}), "down:2 up");
    // The press before was released off the item, so its mark to swallow a click was still set. It
    // takes this short click and is then used up, as the next line shows.
    EXPECT_EQ(hold(0.1, OnItem), "point") << "the last long press made no click to swallow";
    EXPECT_EQ(hold(0.1, OnItem), "point click");
}

TEST_F(RelayTest, ABigButtonIsFlatWhilePressedAndStillClicks) {
    item->GetTransform().SetLocalScale({2, 2, 2});
    Run("Relay.SetOnBigBtnClick(item, note('click'), {x = 0.9, y = 0.8})");
    ui.Press(OnItem);
    // The pressed scale is set as given, not multiplied: 0.9 and not 2 x 0.9. Its z is 0 because
    // the script gave x and y alone.
    EXPECT_EQ(item->GetTransform().LocalScale(), Vec3(0.9f, 0.8f, 0));
    ui.Release(OnItem);
    EXPECT_EQ(item->GetTransform().LocalScale(), Vec3(2));
    EXPECT_EQ(TakeHeard(), "click");
}

TEST_F(RelayTest, ADragSwallowsItsClickOnlyWhenShielded) {
    Run(R"(
        Relay.SetOnBeginDrag(item, note("begin"))
        Relay.SetOnDrag(item, function(event, finger) hear("drag", event.delta.x, tostring(finger)) end)
        Relay.SetOnEndDrag(item, note("end"))
        Relay.SetOnDrop(item, note("drop"))
        Relay.SetOnClick(item, note("click"))
    )");
    ui.Drag(OnItem, {20, 0}, 1);
    // Click comes before drop and end. The finger is nil until `SetDragReturnFigureId` asks for
    // it, after which it is 0.
    EXPECT_EQ(TakeHeard(), "begin drag:20:nil click drop end");

    Run("Relay.SetOnShieldClickOnDrag(item, true); Relay.SetDragReturnFigureId(item)");
    ui.Drag(OnItem, {20, 0}, 1);
    EXPECT_EQ(TakeHeard(), "begin drag:20:0 drop end");

    // Hiding the item in mid-drag means that neither drop nor end is heard, and the click shield
    // must not outlive the drag, or the tap below would be lost.
    ui.Press(OnItem);
    ui.MoveTo({70, 50});
    item->SetActive(false);
    ui.Release({70, 50});
    item->SetActive(true);
    ui.Tap(OnItem);
    EXPECT_EQ(TakeHeard(), "begin drag:20:0 click");
}

TEST_F(RelayTest, DragsGoOnToAScrollAreaAndOnceRoundACycle) {
    const auto area = ui.Place<ScrollArea>({0, 0, 100, 100});
    area->content = ui.Place<RectTransform>({0, -900, 100, 1000}, area->Owner());
    area->inertia = false;
    script->Set("list", area->Owner());
    // `item` and `other` name each other as parents, so a drag passed on without a check would go
    // round forever. Each must hear an event once, and `other` also hands it to the scroll area.
    Run(R"(
        local other = Engine.SceneObject.New("Other")
        Relay.SetOnClick(item, note("click"))
        Relay.SetOnDrag(item, note("item"))
        Relay.SetOnDrag(other, note("other"))
        Relay.SetParentDragItem(item, other)
        Relay.SetParentDragItem(other, item)
        Relay.SetParentScrollRect(other, list)
    )");
    ui.Drag({50, 10}, {0, 60}, 2);
    EXPECT_EQ(TakeHeard(), "item other item other");
    // The content's top starts at -900 + 1000 = 100, so 130 means that 30 of the finger's 60 moved
    // it.
    EXPECT_FLOAT_EQ(area->content->OffsetMax().y, 130);
}

TEST_F(RelayTest, ValueListenersAddUpAndNeedTheirControl) {
    EXPECT_THAT(script->ErrorOf("Relay.SetOnValueChanged(item, print)"), testing::HasSubstr("has no Slider"));
    // The refused call must not leave its relay component behind on the item.
    EXPECT_TRUE(script->Evaluate<bool>("item:GetComponent(SliderValueRelay) == nil"));

    item->AddComponent<Slider>();
    item->AddComponent<Toggle>()->calls.push_back({item, "ValueChangeEvent1"});
    Run(R"(
        Relay.SetToggleOnValueChanged(item, function(on, object) hear(tostring(on), object and object.name) end)
    )");
    ui.Tap({25, 50});
    // One change runs the hook twice, once with the object and once without; in the second case
    // the nil drops out and plain `true` is left.
    EXPECT_EQ(TakeHeard(), "true:Image true");

    // Each call adds a listener, but both run the function set last. That gives two readings of
    // 0.75 and no `replaced`.
    Run("Relay.SetOnValueChanged(item, note('replaced')); Relay.SetOnValueChanged(item, hear)");
    ui.Press({75, 50});
    EXPECT_EQ(TakeHeard(), "0.75 0.75");
}

TEST_F(RelayTest, ABridgedLabelFollowsItsObject) {
    const auto label = ui.Place<TextLabel>({});
    const auto bridge = item->AddComponent<UiBridge>();
    bridge->TextComponent = label;
    Run("local bridge = item:GetComponent(UiBridge); bridge.text = '12'; bridge.IsUpdate = true");
    ui.Step();
    EXPECT_EQ(label->Text(), "12");
    EXPECT_EQ(label->GetTransform().Position(), Vec3(OnItem, 0));
    item->SetActive(false);
    EXPECT_FALSE(label->Owner().IsActiveSelf());
    // The label is no child of the item here, yet it must go when the item goes, which leaves the
    // handle empty.
    item->Destroy();
    EXPECT_FALSE(label);
}

}  // namespace
}  // namespace lumora
