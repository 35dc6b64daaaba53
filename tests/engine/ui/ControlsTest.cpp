/*
 * Works the interface controls the way a player would, with presses, drags, wheel turns and keys,
 * and checks what they show and what they report. Most tests put a control on an image, connect a
 * listener that collects values, and compare the whole list at the end, so that missing, repeated
 * and misordered reports all fail. Scroll areas and input fields have fixtures that hold the parts
 * they need. Two tests build from JSON data, and the last one builds its screen from a Lua script.
 */
#include <gmock/gmock.h>

#include "engine/device/Clipboard.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/DropDown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollArea.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "tests/support/Near.h"
#include "tests/support/script/TestScript.h"
#include "tests/support/ui/TestUi.h"

namespace engine {
namespace {

using testing::ElementsAre;

// The image goes on first because it gives the control a surface that can be hit and tinted. The
// returned reference is to the control; the image is reached through its owner.
template <class T>
Ref<T> AddControl(TestUi& ui, const Rect& rect) {
    return ui.Place<Image>(rect)->Owner().AddComponent<T>();
}

TEST(Button, ShowsItsStateAndRestsInAGroupThatIsNotInteractable) {
    TestUi ui;
    const auto button = AddControl<Button>(ui, {0, 0, 100, 100});
    const auto image = button->Owner().GetComponent<Image>();
    int clicks = 0;
    button->onClick.Connect([&] { ++clicks; });
    ui.Press({50, 50});
    EXPECT_EQ(image->Tint(), button->pressedTint);
    ui.Release({50, 50});
    EXPECT_EQ(image->Tint(), Color::White());

    // The group sits on the canvas, above the button, so its state has to reach down to it. The
    // tint is read without a step in between, and the later tap must leave the count at the 1 from
    // before.
    ui.canvas->Owner().AddComponent<CanvasGroup>()->SetInteractable(false);
    EXPECT_EQ(image->Tint(), button->disabledTint);
    ui.Tap({50, 50});
    EXPECT_EQ(clicks, 1);
}

TEST(Button, KeepsTheCallsOfItsTemplateWhenItsListenersAreCleared) {
    TestUi ui;
    // The call comes from the data and names its target, Picture, as a child of the template. The
    // copy has to call its own child and not the template's, and Clear must leave that call in
    // place. Tapping the copy then stretches its Picture from 1 by 1 to the full 100 by 100.
    const auto original = ui.BuildOnCanvas(R"({"active": false,
        "components": {"Image": {}, "Button": {"calls": [{"target": "Picture", "method": "FillParent"}]}},
        "children": [{"name": "Picture", "components": {"RectTransform": {"sizeDelta": [1, 1]}}}]})");
    const auto copy = original->Clone(ui.canvas->Owner());
    // The copy takes over the inactive state of the template and could not be tapped without this.
    copy->SetActive(true);
    copy->GetComponent<Button>()->onClick.Clear();
    ui.Tap(copy);
    EXPECT_EQ(RectTransform::Of(copy->Child(0))->Size(), Vec2(100, 100));
}

TEST(Toggle, AGroupKeepsExactlyOneOnUnlessItAllowsNone) {
    TestUi ui;
    const auto group = ui.Place<ToggleGroup>({});
    std::vector<Ref<Toggle>> toggles;
    std::vector<std::string> changes;
    for (int index : {0, 1}) {
        const auto toggle = toggles.emplace_back(AddControl<Toggle>(ui, {100.0f * index, 0, 100, 100}));
        toggle->checkGraphic = ui.Place<Image>({0, 0, 10, 10}, toggle->Owner());
        toggle->SetGroup(group);
        // The index is captured by value because the loop variable is gone by the time a tap calls
        // the listener.
        toggle->onValueChanged.Connect(
            [&, index](bool on) { changes.push_back(fmt::format("{} {}", index, on)); });
    }
    // The first tap at 150 switches toggle 0 off before toggle 1 reports on. The second finds
    // toggle 1 already on and, as the group allows no empty choice, adds nothing to the list.
    for (float x : {50.0f, 150.0f, 150.0f}) ui.Tap({x, 50});
    EXPECT_THAT(changes, ElementsAre("0 true", "0 false", "1 true"));
    EXPECT_EQ(toggles[0]->checkGraphic->Tint().a, 0);
    EXPECT_EQ(toggles[1]->checkGraphic->Tint().a, 1);

    group->allowSwitchOff = true;
    ui.Tap({150, 50});
    EXPECT_FALSE(group->Chosen());
}

TEST(Slider, FollowsThePointerWithinItsLimits) {
    TestUi ui;
    const auto slider = AddControl<Slider>(ui, {100, 0, 200, 40});
    slider->fill = ui.Place<RectTransform>({}, slider->Owner());
    slider->SetMaxValue(10);
    slider->wholeNumbers = true;
    std::vector<float> values;
    slider->onValueChanged.Connect([&](float value) { values.push_back(value); });

    // The track runs from 100 to 300, so 158 is 0.29 of the way, or 2.9 of 10. It rounds to 3, and
    // the fill takes 0.3 of 200, which is 60.
    ui.Press({158, 20});
    EXPECT_FLOAT_EQ(slider->fill->Size().x, 60);
    // At 162 the value is 3.1, which still rounds to 3 and is not reported again. 200 gives 5, and
    // 900 is held at 10. The pointer is far above the slider by then, but the press keeps hold of
    // it.
    for (float x : {162.0f, 200.0f, 900.0f}) ui.MoveTo({x, 300});
    ui.Release({900, 300});
    slider->direction = SliderDirection::RightToLeft;
    // Counted from the right, 280 is 0.1 of the way, so the value is 1 and the fill starts at 0.9.
    ui.Tap({280, 20});
    EXPECT_THAT(values, ElementsAre(3, 5, 10, 1));
    EXPECT_FLOAT_EQ(slider->fill->AnchorMin().x, 0.9f);
}

class ScrollAreaTest : public testing::Test {
protected:
    ScrollAreaTest() {
        area->horizontal = false;
        // The content is 1000 high and starts at -800, so its top lies level with the top of the
        // view at 200. It can scroll by 1000 - 200 = 800.
        area->content = ui.Place<RectTransform>({0, -800, 200, 1000}, area->Owner());
    }

    /// How far the top of the content is above the top of the view.
    float Scrolled() const { return area->content->OffsetMax().y - 200; }

    TestUi ui;
    Ref<ScrollArea> area = AddControl<ScrollArea>(ui, {0, 0, 200, 200});
};

TEST_F(ScrollAreaTest, AFlickCoastsUntilItIsCaughtOrComesToRest) {
    // The drag also moves 50 sideways, which must not shift the content because horizontal
    // scrolling is off.
    ui.Drag({100, 20}, {50, 100}, 5);
    EXPECT_EQ(area->content->OffsetMin().x, 0);
    const float released = Scrolled();
    ui.StepFrames(5);
    EXPECT_GT(Scrolled(), released + 30);

    ui.Press({100, 100});
    const float caught = Scrolled();
    ui.StepFrames(5);
    EXPECT_EQ(Scrolled(), caught);
    ui.Release({100, 100});

    area->velocity = {0, 100};
    ui.RunFor(5);
    // Compared exactly: the speed has to end at zero and not just become small, or the area would
    // go on moving and rebuilding the canvas.
    EXPECT_EQ(area->velocity, Vec2(0));
    const int rebuilds = ui.canvas->RebuildCount();
    ui.StepFrames(3);
    EXPECT_EQ(ui.canvas->RebuildCount(), rebuilds);
}

TEST_F(ScrollAreaTest, PastItsEndItStretchesAndSpringsBackOrStops) {
    ui.Press({100, 190});
    // Pulls down from the top, where there is nothing more to show. The pointer travels 120 in
    // all, but the content gives way by less than 60, because the pull weakens past the end.
    ui.MoveTo({100, 170});
    ui.MoveTo({100, 70});
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-20), testing::Gt(-60)));
    ui.Release({100, 70});
    ui.RunFor(2);
    EXPECT_NEAR(Scrolled(), 0, 0.1f);

    area->limit = ScrollLimit::Clamped;
    // Fast enough to run far past the end within a frame, so the clamp has to stop it at 800.
    area->velocity = {0, 1e5f};
    ui.StepFrames(2);
    EXPECT_NEAR(Scrolled(), 800, 0.1f);
}

TEST_F(ScrollAreaTest, ReportsItsNormalisedPositionOnceForEachMove) {
    std::vector<float> reported;
    area->onValueChanged.Connect([&](Vec2 position) { reported.push_back(position.y); });
    ui.StepFrames(2);
    // The position is 1 at the top and 0 at the bottom, so 0.25 means 0.75 * 800 = 600 scrolled.
    // The frames stepped after each move would show up as repeats in the list if a resting area
    // reported again.
    area->SetNormalizedAlong(1, 0.25f);
    EXPECT_FLOAT_EQ(Scrolled(), 600);
    ui.StepFrames(2);

    // The wheel acts where the mouse is, so the mouse is moved over the area first.
    Input::InjectMouseMove({100, 100});
    Input::InjectWheel({0, -100});
    ui.StepFrames(2);
    EXPECT_THAT(reported, ElementsAre(1, 0.25f, 0));
}

class InputFieldTest : public testing::Test {
protected:
    InputFieldTest() {
        // At size 20, the width of 102 has room for five full-width characters, which the test of
        // the visible part relies on.
        field->label = ui.Place<TextLabel>({0, 0, 102, 40}, field->Owner());
        field->label->SetFontSize(20);
        field->placeholder = ui.Place<TextLabel>({0, 0, 102, 40}, field->Owner());
        field->onEndEdit.Connect([this](const std::string& text) { ended.push_back(text); });
    }

    std::vector<std::string> ended;  ///< Before the scene, whose end also ends the editing.
    TestUi ui;
    Ref<InputField> field = AddControl<InputField>(ui, {0, 0, 102, 40});
};

TEST_F(InputFieldTest, EditsAtTheCaretWhileItIsSelected) {
    ui.Type("unheard");
    ui.Tap({50, 20});
    // The line break is dropped, leaving three characters. Left and Backspace then remove the
    // middle one, and after the tap at the left edge Backspace has nothing before the caret to
    // remove. Pasting there gives "<b>你吗", which Enter reports.
    ui.Type("你好\n吗");
    EXPECT_FALSE(field->placeholder->IsEnabled());
    ui.Stroke(Key::Left);
    ui.Stroke(Key::Backspace);
    ui.Tap({2, 20});
    ui.Stroke(Key::Backspace);
    Clipboard::SetText("<b>");
    Input::InjectKey(Key::LeftControl, true);
    ui.Stroke(Key::V);
    ui.Stroke(Key::Enter);
    ui.Type("unheard");

    ui.Tap({100, 20});
    ui.Type("!");
    // Escape drops the exclamation mark but still reports the end of editing, with the text from
    // before. Tapping elsewhere keeps the question mark.
    ui.Stroke(Key::Escape);
    ui.Tap({100, 20});
    ui.Type("?");
    ui.Tap({500, 500});
    EXPECT_THAT(ended, ElementsAre("<b>你吗", "<b>你吗", "<b>你吗?"));
}

TEST_F(InputFieldTest, ShowsThePartAroundTheCaretAndFiltersWhatIsTyped) {
    field->Activate();
    ui.Type("一二三四五六七");
    // With the caret at the end, the last five of the seven characters fit; Home brings back the
    // first five.
    EXPECT_EQ(field->label->Text(), "三四五六七");
    ui.Stroke(Key::Home);
    EXPECT_EQ(field->label->Text(), "一二三四五");

    field->SetText("");
    field->content = InputContent::Integer;
    field->characterLimit = 4;
    // Returning 0 refuses the character.
    field->validators.push_back(
        [](const std::string&, int, char32_t typed) { return typed == U'7' ? 0 : typed; });
    // The letter, the second minus and the 7 are refused, so -123 fills the limit of four and the
    // final 4 finds no room.
    ui.Type("-1a-7234");
    EXPECT_EQ(field->Text(), "-123");
    field->content = InputContent::Password;
    ui.Stroke(Key::End);
    EXPECT_EQ(field->label->Text(), "****");
}

TEST(DropDown, OpensOverEverythingAndClosesOnAChoiceOrAClickElsewhere) {
    TestUi ui;
    const auto object = ui.BuildOnCanvas(R"({
      "components": {"Image": {}, "TextLabel": {},
                     "DropDown": {"caption": ".", "listTemplate": "Template", "options": ["low", "middle", "high"]}},
      "children": [{"name": "Template", "active": false,
        "components": {"RectTransform": {"pivot": [0.5, 1], "anchoredPosition": [0, -50], "sizeDelta": [100, 30]}},
        "children": [{"components": {"RectTransform": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                                                       "sizeDelta": [100, 30]}, "TextLabel": {}, "Toggle": {}}}]}]})");
    const auto dropDown = object->GetComponent<DropDown>();
    const auto below = AddControl<Button>(ui, {0, 0, 1280, 300});
    std::vector<int> heard;
    // -1 is no option's index, so a click that falls through the open list onto this button would
    // stand out.
    below->onClick.Connect([&] { heard.push_back(-1); });
    dropDown->onValueChanged.Connect([&](int index) { heard.push_back(index); });

    ui.Tap(object);
    // Closes the list and is used up by that: the button lying there must not hear it.
    ui.Tap({10, 10});
    EXPECT_FALSE(dropDown->IsOpen());
    ui.Tap(object);
    // Three options of 30 each, although the template itself is only 30 high.
    EXPECT_EQ(RectTransform::Of(*object->FindChild("List"))->Size().y, 90);
    ui.Tap(SceneObject::Find("List/Option 2"));
    EXPECT_FALSE(dropDown->IsOpen());
    EXPECT_EQ(dropDown->caption->Text(), "high");
    EXPECT_THAT(heard, ElementsAre(2));
}

TEST(Controls, AScriptBuildsAScreenAndHearsFromIt) {
    TestUi ui;
    TestScript script;
    // The script finds UI_Root by name, so the scene has to be built before it runs. Its label is
    // a global, which lets the test read it afterwards.
    script.Run(R"(
        local object = Engine.SceneObject.New("Play")
        object.transform:SetParent(Engine.SceneObject.Find("UI_Root").transform, false)
        label = object:AddComponent(Engine.TextLabel)
        label.alignment = Engine.Alignment.MiddleCenter
        object.transform.sizeDelta = {x = 300, y = 80}
        object:AddComponent(Engine.Button).onClick:Add(function()
            label.text = "at " .. Engine.Input.pointerPosition.x .. " with " .. Engine.Input.touchCount
        end)
    )");
    // The button is 300 wide around x = 640 and so reaches 790; 780 hits only if the size set as a
    // Lua table arrived. The touch still counts while the listener runs, hence the 1.
    ui.Tap({780, 360});
    EXPECT_EQ(script.Evaluate<std::string>("label.text"), "at 780 with 1");
    EXPECT_FALSE(script.Evaluate<bool>("Engine.Input.IsKeyHeld(Engine.Key.LeftShift)"));
}

}  // namespace
}  // namespace engine
