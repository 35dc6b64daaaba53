#include <gmock/gmock.h>

#include "client/core/util/RoutineTask.h"
#include "engine/base/Error.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestScene.h"

namespace lumora {
namespace {

using engine::Routine;
using engine::SceneObject;
using testing::ElementsAre;

class OtherManager : public SingletonManager<OtherManager> {};

Routine Count(int* steps, int limit) {
    while (++*steps < limit) co_await engine::NextFrame();
}

class RoutineRunnerTest : public testing::Test {
protected:
    void Watch(const RoutineTask& task) {
        task.Finished().Connect([this](bool manual) { endings.push_back(manual); });
    }

    engine::TestScene scene;
    std::vector<bool> endings;
    int steps = 0;
};

TEST_F(RoutineRunnerTest, ManagersShareOneObjectAndAreMadeAgainOnceDestroyed) {
    const engine::Ref<SceneObject> host = RoutineRunner::Instance().Owner();
    EXPECT_EQ(host, SceneObject::Find("GameManager"));
    EXPECT_EQ(&OtherManager::Instance().Owner(), host.Get());

    host->Destroy();
    RoutineRunner::Start(Count(&steps, 3));
    scene.StepFrames(5);
    EXPECT_EQ(steps, 3);
}

TEST_F(RoutineRunnerTest, APausedTaskGoesOnWhereItWasAndFinishesOnce) {
    const RoutineTask task(Count(&steps, 3));
    Watch(task);
    task.Start();
    task.Pause();
    scene.StepFrames(3);
    EXPECT_EQ(steps, 1);

    task.Unpause();
    scene.Step();
    EXPECT_EQ(steps, 2);
    scene.StepFrames(3);
    EXPECT_THAT(endings, ElementsAre(false));
    EXPECT_FALSE(task.Running());
}

TEST_F(RoutineRunnerTest, AStoppedTimerFinishesWhenItsWaitIsOverAndNeverCalls) {
    const RoutineTask stopped = RoutineTimers::WaitForSeconds([&] { steps += 100; }, 1);
    Watch(stopped);
    stopped.Stop();
    RoutineTimers::WaitForSeconds([&] { steps += 10; }, 1);
    RoutineTimers::WaitForNextFrame([&] { steps += 1; });
    RoutineTimers::WaitForNextFrame([&] { steps += 1000; }, false);

    scene.RunUntil(0.9);
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(endings.empty());
    scene.RunUntil(2);
    EXPECT_EQ(steps, 11);
    EXPECT_THAT(endings, ElementsAre(true));
}

TEST_F(RoutineRunnerTest, AnErrorEndsTheTask) {
    engine::LogCapture log;
    const RoutineTask task = RoutineTimers::WaitForNextFrame([] { throw engine::Error("broken"); });
    Watch(task);
    scene.StepFrames(2);
    EXPECT_FALSE(task.Running());
    EXPECT_EQ(endings.size(), 1u);
    EXPECT_THAT(log.Errors(), ElementsAre("broken"));
}

}  // namespace
}  // namespace lumora
