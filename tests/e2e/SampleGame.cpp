/*
 * Copies the sample project into a temporary folder and packs it there with lumora-pack, so that
 * packing changes only the copy.
 */
#include "tests/e2e/SampleGame.h"

#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "tests/e2e/Program.h"
#include "tests/support/Project.h"

namespace e2e {

using namespace engine;

SampleGame::SampleGame() {
    std::filesystem::copy(SourcePath("sample"), Game(), std::filesystem::copy_options::recursive);
    CreateFolder(Content());
}

void SampleGame::Pack(const std::string& initUrl) const {
    Json config = Json::Parse(folder.Read("game/package/config.txt"));
    config.Set("init", initUrl);
    folder.Write("game/package/config.txt", config.Dump());
    Program packer("lumora-pack", {Game(), "--package", Package(), "--content", Content()});
    // Wait gives -1 for a packer that has not ended after two minutes, so that throws as well.
    if (packer.Wait() != 0) throw Error("lumora-pack fails: {}", packer.Output());
}

}  // namespace e2e
