/*
 * Runs the sample game end to end as separate processes. The server must come up first, because
 * packing needs the second word of its output, and the client then replays the tour from the
 * package.
 */
#include <csignal>

#include <gmock/gmock.h>

#include "engine/base/Text.h"
#include "tests/e2e/Program.h"
#include "tests/e2e/SampleGame.h"

namespace e2e {

using namespace engine;
using testing::HasSubstr;
using testing::Not;

TEST(Sample, ItsWholeTourRunsOnTheThreeProgramsWithoutAnError) {
    const SampleGame sample;
    Program server("lumora-serve", {"--game", sample.Game(), "--content", sample.Content(), "--port", "0"});
    ASSERT_TRUE(server.WaitForOutput("Serving"));
    sample.Pack(Split(server.Output(), ' ').at(1));

    std::vector<std::string> steps = Split(sample.folder.Read("game/tour.txt"), '\n');
    // The client runs with --no-draw, so the steps that take pictures are left out.
    std::erase_if(steps, [](const std::string& step) { return step.starts_with("shot "); });
    Program client("lumora",
                   {"--package", sample.Package(), "--data", sample.Data(), "--no-draw", "--fps", "200",
                    "--step", "0.05", "--input", sample.folder.Write("tour.txt", Join(steps, "\n"))});
    EXPECT_EQ(client.Wait(), 0);
    // The player id is 2^53 + 1, which a double would round to 9007199254740992, so this also
    // shows that the id keeps its exact integer value.
    EXPECT_THAT(client.Output(), testing::AllOf(HasSubstr("Logged in as player 9007199254740993"),
                                                Not(HasSubstr("[Error]")), Not(HasSubstr("[Exception]"))));
    server.Signal(SIGTERM);
    EXPECT_EQ(server.Wait(), 0);
}

}  // namespace e2e
