/*
 * Runs real processes to check how a target is handed to the system's opener and how other copies
 * of the program are found and ended.
 */
#include "engine/device/Processes.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Error.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

TEST(Processes, TheOpenerGetsOneArgumentThatNoShellHasSeen) {
    TempFolder folder;
    folder.Write("xdg-open", "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.log\"\n");
    folder.Run("chmod +x xdg-open");
    ::setenv("PATH", (folder.Path() + ":" + std::getenv("PATH")).c_str(), 1);

    // A shell would act on &, ; and $(id). The prefix ./ keeps --help from being taken as an
    // option.
    const std::pair<const char*, const char*> cases[] = {
        {"http://a/?b=1&c; $(id) d", "http://a/?b=1&c; $(id) d|"}, {"--help", "./--help|"}};
    for (const auto& [target, arguments] : cases) {
        // The wait that follows makes sure the script has written its log before it is read.
        OpenWithSystem(target);
        ::wait(nullptr);
        EXPECT_EQ(folder.Read("xdg-open.log"), arguments);
    }
    EXPECT_THROW(OpenWithSystem(""), Error);
}

TEST(Processes, FindsAndEndsAnotherCopy) {
    // The forked child runs the same executable and so counts as a copy. Its sleep is limited so
    // that it cannot linger if the test fails.
    const pid_t copy = ::fork();
    ASSERT_GE(copy, 0);
    if (copy == 0) {
        ::sleep(60);
        ::_exit(0);
    }
    const auto copies = OtherRunningCopies();
    EXPECT_THAT(copies, testing::Contains(copy));
    EXPECT_THAT(copies, testing::Not(testing::Contains(::getpid())));
    EXPECT_THAT(copies, testing::Not(testing::Contains(::getppid())));

    EXPECT_TRUE(EndProcess(copy));
    int status = 0;
    ::waitpid(copy, &status, 0);
    // Tells an end by signal from a child that slept its time and left by itself.
    EXPECT_TRUE(WIFSIGNALED(status));
}

}  // namespace
}  // namespace engine
