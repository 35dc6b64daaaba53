#include <csignal>

#include <gmock/gmock.h>

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Text.h"
#include "tests/e2e/Program.h"
#include "tests/support/Project.h"

namespace e2e {

using namespace engine;
using testing::HasSubstr;
using testing::Not;

TEST(Sample, ItsWholeTourRunsOnTheThreeProgramsWithoutAnError) {
    const TempFolder folder;
    const std::string game = folder / "game";
    const std::string content = folder / "content";
    std::filesystem::copy(SourcePath("sample"), game, std::filesystem::copy_options::recursive);
    CreateFolder(content);

    Program server("lumora-serve", {"--game", game, "--content", content, "--port", "0"});
    ASSERT_TRUE(server.WaitForOutput("Serving"));
    Json config = Json::Parse(folder.Read("game/package/config.txt"));
    config.Set("init", Split(server.Output(), ' ').at(1));
    folder.Write("game/package/config.txt", config.Dump());
    ASSERT_EQ(Program("lumora-pack", {game, "--package", folder / "package", "--content", content}).Wait(),
              0);

    std::vector<std::string> steps = Split(folder.Read("game/tour.txt"), '\n');
    std::erase_if(steps, [](const std::string& step) { return step.starts_with("shot "); });
    Program client("lumora",
                   {"--package", folder / "package", "--data", folder / "data", "--no-draw", "--fps", "200",
                    "--step", "0.05", "--input", folder.Write("tour.txt", Join(steps, "\n"))});
    EXPECT_EQ(client.Wait(), 0);
    EXPECT_THAT(client.Output(), testing::AllOf(HasSubstr("Logged in as player 9007199254740993"),
                                                Not(HasSubstr("[Error]")), Not(HasSubstr("[Exception]"))));
    server.Signal(SIGTERM);
    EXPECT_EQ(server.Wait(), 0);
}

}  // namespace e2e
