/*
 * Runs coroutines and delayed calls on a host component and checks when they resume, what stops
 * them and where their errors go. The coroutines append words to one shared trace, which a test
 * compares as a whole after stepping the scene, so both the words and their order count.
 */
#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestScene.h"

namespace engine {
namespace {

struct Host : Component {};

std::string trace;

struct Farewell {
    ~Farewell() { trace += "unwound "; }
};

Routine WaitOnce(Wait wait) {
    co_await wait;
    trace += fmt::format("frame{} ", Time::FrameCount());
}

// The function is taken by value so that the coroutine's frame owns it across the first wait. The
// Farewell local lives in that frame too, and reports when the frame is unwound, whether the
// routine finished or was stopped.
Routine Interrupted(std::function<void()> interrupt) {
    const Farewell farewell;
    co_await NextFrame();
    interrupt();
    trace += "ran-on ";
    co_await NextFrame();
    trace += "resumed ";
}

// The co_return makes this a coroutine even when it throws, so the error reaches whoever awaits
// it.
Routine Attempt(bool fails) {
    if (fails) throw Error("refused");
    co_return;
}

Routine Retry(int times) {
    for (int i = 0; i < times; ++i) co_await Attempt(false);
    try {
        co_await Attempt(true);
    } catch (const Error&) {
        trace += "caught ";
    }
    co_await Attempt(true);
}

Routine Await(std::shared_ptr<AsyncOperation> operation, RoutineHandle other) {
    co_await operation;
    trace += "operation ";
    co_await other;
    trace += "other ";
}

}  // namespace

TEST(Routine, ResumesWhenItsWaitIsOver) {
    TestScene scene;
    const auto host = scene.Add<Host>();
    Time::SetScale(0.5f);
    for (const Wait& wait :
         {Seconds(0.5), RealSeconds(0.5), EndOfFrame(), NextFrame(), Until([] { return true; })}) {
        host->StartRoutine(WaitOnce(wait));
    }
    scene.StepFrames(12, 0.1);
    // EndOfFrame ends in frame 0, NextFrame and Until in frame 1. With steps of 0.1, half a real
    // second ends in frame 5, and half a scaled second, at scale 0.5, takes twice as long: frame
    // 10.
    EXPECT_EQ(trace, "frame0 frame1 frame1 frame5 frame10 ");
}

TEST(Routine, MayBeStoppedFromInsideItself) {
    TestScene scene;
    // Declared outside the loop because the hooks capture it by reference and must see the host of
    // the current case.
    Ref<Host> host;
    const struct {
        std::function<void()> interrupt;
        // A stopped routine still runs on to its next co_await and is unwound there, without
        // "resumed". Disabling only the component does not stop it.
        const char* expected;
    } cases[] = {{[&] { host->Owner().SetActive(false); }, "ran-on unwound "},
                 {[&] { host->Owner().Destroy(); }, "ran-on unwound "},
                 {[&] { host->StopRoutines(); }, "ran-on unwound "},
                 {[&] { host->SetEnabled(false); }, "ran-on resumed unwound "}};
    for (const auto& [interrupt, expected] : cases) {
        host = scene.Add<Host>();
        const RoutineHandle handle = host->StartRoutine(Interrupted(interrupt));
        scene.StepFrames(3);
        EXPECT_EQ(std::exchange(trace, ""), expected);
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST(Routine, AwaitsOthersWithoutStackAndGetsTheirErrors) {
    TestScene scene;
    const LogCapture log;
    // Nothing here really waits, so the whole routine runs inside this call. The last error has no
    // catch around it and goes to the log.
    scene.Add<Host>()->StartRoutine(Retry(200000));
    EXPECT_EQ(trace, "caught ");
    EXPECT_THAT(log.Errors(), testing::ElementsAre("refused"));
}

TEST(Routine, AwaitsOperationsAndStartedRoutines) {
    TestScene scene;
    const auto host = scene.Add<Host>();
    const auto operation = std::make_shared<AsyncOperation>();
    // The inner routine starts first, so its 0.1 seconds run while the outer one is still waiting
    // for the operation.
    host->StartRoutine(Await(operation, host->StartRoutine(WaitOnce(Seconds(0.1)))));
    scene.StepFrames(2);
    EXPECT_EQ(trace, "");
    operation->Complete();
    scene.StepFrames(5);
    EXPECT_EQ(trace, "operation frame5 other ");
}

TEST(DelayedCall, OutlastsDeactivationButNotCancelling) {
    TestScene scene;
    const auto host = scene.Add<Host>();
    int ticks = 0;
    host->CallEvery(0.5f, 0.25f, [&] { ++ticks; });
    host->CallAfter(1.1f, [&] { host->CancelCalls(); });
    host->Owner().DestroyAfter(2);
    host->Owner().SetActive(false);
    scene.RunUntil(1.9);
    // Ticks come at 0.5, 0.75 and 1.0; the cancelling at 1.1 forestalls the one at 1.25. It does
    // not cancel the DestroyAfter, which still ends the host at 2.
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(host);
    scene.RunUntil(2.1);
    EXPECT_FALSE(host);
}

}  // namespace engine
