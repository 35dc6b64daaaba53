/*
 * Plays input scripts against a live test UI and looks at what they cause: clicks, held keys,
 * saved pictures and the request to quit. A player takes parsed steps or the path of a script, and
 * then advances as the test steps frames. Malformed scripts are refused while parsing, before any
 * frame runs.
 */
#include "engine/ui/player/InputPlayer.h"

#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/drawing/TestDrawing.h"
#include "tests/support/ui/TestUi.h"

namespace engine {
namespace {

TEST(InputPlayer, ATapWaitsForItsObjectAndHitsWhatLiesOnTop) {
    TestUi ui;
    const auto play = ui.AddRect("Play now", {0, 0, 100, 100}, ui.AddRect("Menu", {200, 200, 0, 0}));
    play->AddComponent<Image>();
    play->SetActive(false);
    int clicks = 0;
    play->AddComponent<Button>()->onClick.Connect([&] {
        ++clicks;
        // The first click covers everything with an image, so the second tap lands on that and the
        // count stays at 1.
        ui.Place<Image>({0, 0, 1000, 1000});
    });

    // The script also holds a comment, an empty line and a Windows line end, none of which may
    // become a step or part of a name.
    const InputPlayer player(ParseInputScript("# twice\ntap Menu/Play now\r\n\n  tap Play now\nquit\n"));
    // The target is inactive, so the first tap has to hold back the whole script, including its
    // quit.
    ui.StepFrames(10);
    EXPECT_FALSE(FrameLoop::IsQuitting());
    play->SetActive(true);
    ui.StepFrames(6);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(FrameLoop::IsQuitting());
}

TEST(InputPlayer, DragsHoldsKeysAndSavesPicturesInOrder) {
    TestDrawing drawing(200, 50);
    TestUi ui;
    LogCapture log;
    const TempFolder folder;
    const auto slider = ui.Place<Slider>({0, 0, 200, 50});
    slider->Owner().AddComponent<Image>()->SetColor(Color::Black());
    slider->fill = ui.Place<Image>({0, 0, 0, 50}, slider->Owner())->GetRectTransform();
    const std::string picture = folder / "shots/after.png";
    // The first shot cannot be written. It costs one logged error, and the steps after it still
    // run.
    WriteFile(folder / "tour.txt",
              "shot /dev/null/nowhere.png\ndrag Slider 50 0\nkey w 3\nwait 2\nshot " + picture);

    const InputPlayer player(folder / "tour.txt");
    int framesHeld = 0;
    while (!player.IsDone()) {
        ui.Step();
        framesHeld += Input::IsKeyHeld(Key::W);
    }
    EXPECT_EQ(framesHeld, 3);
    EXPECT_EQ(log.Errors().size(), 1u);
    const Picture shot = DecodePicture(ReadFile(picture));
    // The drag starts at the slider's centre, x 100, and moves 50 to the right. The white fill
    // therefore ends at 150, between the two sampled pixels.
    EXPECT_EQ(shot.At(148, 25).r, 255);
    EXPECT_EQ(shot.At(152, 25).r, 0);
}

TEST(InputPlayer, ABadLineIsNamed) {
    for (const char* line :
         {"jump", "wait", "wait -1", "wait 1 2", "tap", "drag 1 2", "drag Pad 1 up", "key Ö 1", "quit now"}) {
        EXPECT_THAT([&] { ParseInputScript(std::string("wait 1\n") + line); },
                    testing::ThrowsMessage<Error>(testing::StartsWith("line 2: ")))
            << line;
    }
}

}  // namespace
}  // namespace engine
