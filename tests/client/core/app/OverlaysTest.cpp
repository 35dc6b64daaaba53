/*
 * Feeds the two overlays a run of frames and three log entries and reads back the text of their
 * labels.
 */
#include <gmock/gmock.h>

#include "client/core/app/FpsCounter.h"
#include "client/core/app/LogConsole.h"
#include "engine/ui/TextLabel.h"
#include "tests/support/ui/TestUi.h"

namespace lumora {

using namespace engine;

TEST(Overlays, ShowTheFrameRateAndTheLatestLogLines) {
    TestUi ui;
    const auto rate = ui.Place<TextLabel>({0, 0, 100, 20});
    const auto log = ui.Place<TextLabel>({0, 20, 100, 60});
    ui.Add<FpsCounter>([&](FpsCounter& counter) { counter.label = rate; })->ShowMemory(true);
    ui.Add<LogConsole>([&](LogConsole& console) {
        console.label = log;
        console.lineCount = 2;
    });
    // With room for two lines the first entry drops out, the second is cut at its line break, and
    // only the warning carries a tag.
    Log::Info("first");
    Log::Info("second\nand more");
    Log::Warning("third");
    ui.RunFor(0.6);
    EXPECT_THAT(rate->Text(), testing::MatchesRegex("50 FPS  [0-9]+ MB"));
    EXPECT_EQ(log->Text(), "second\n[Warning] third");
}

}  // namespace lumora
