/*
 * Builds the sample project's control templates on one canvas and uses them as a player would, by
 * taps and typing. The results are read from the components at the end, together with the log,
 * which must hold no errors. A picture of the whole canvas is kept as well.
 */
#include "engine/ui/controls/DropDown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Project.h"
#include "tests/support/content/TestContent.h"
#include "tests/support/drawing/TestDrawing.h"
#include "tests/support/ui/TestUi.h"

namespace engine {
namespace {

TEST(SampleControls, EachTemplateWorksAsItComes) {
    TestDrawing drawing(800, 400);
    TestUi ui;
    // Set up before the sample content is opened, so that errors logged while loading count too.
    const LogCapture log;
    const TestContent sample(SourcePath("sample"));
    const auto add = [&](const char* name, int x, int y) {
        // Doubled braces are fmt's escape for the single braces of the JSON.
        return ui.BuildOnCanvas(
            fmt::format(R"({{"template": "Controls/{}", "position": [{}, {}, 0]}})", name, x, y));
    };
    ui.BuildOnCanvas(
        R"({"components": {"RectTransform": {"sizeDelta": [800, 400]}, "Image": {"sprite": "Skin/panel", "type": "Sliced"}}})");
    const auto toggle = add("Toggle", -200, 120);
    const auto slider = add("Slider", -180, 40);
    const auto field = add("InputField", -160, -50);
    const auto dropDown = add("DropDown", 200, 120)->GetComponent<DropDown>();
    toggle->GetComponentInChildren<TextLabel>()->SetText("Shadows 阴影");
    dropDown->SetOptions({"Low", "Middle", "High"});

    ui.Tap(toggle);
    // A tap hits the middle of the slider, hence the value 0.5 below.
    ui.Tap(slider);
    ui.Tap(dropDown->Owner());
    // The options exist as objects once the list is open. They count from 0, so this one is
    // "Middle".
    ui.Tap(SceneObject::Find("Option 1"));
    // The tap gives the field the focus that typing needs.
    ui.Tap(field);
    ui.Type("Traveller 旅人");
    // Opened again last, so that the picture shows the list.
    dropDown->Open();
    ui.Step();
    drawing.Keep("controls");

    EXPECT_TRUE(toggle->GetComponent<Toggle>()->IsOn());
    EXPECT_FLOAT_EQ(slider->GetComponent<Slider>()->GetValue(), 0.5f);
    EXPECT_EQ(dropDown->caption->Text(), "Middle");
    EXPECT_EQ(field->GetComponent<InputField>()->label->Text(), "Traveller 旅人");
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace engine
