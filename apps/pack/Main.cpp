#include <CLI/CLI.hpp>
#include <cstdio>
#include <map>

#include "engine/animation/Types.h"
#include "engine/navigation/Types.h"
#include "engine/particles/Types.h"
#include "engine/physics/Types.h"
#include "packer/Packer.h"

namespace {

constexpr int BadContent = 1;
constexpr int BadArguments = 2;

void RegisterGameTypes() {
    engine::RegisterAnimationTypes();
    engine::RegisterNavigationTypes();
    engine::RegisterParticleTypes();
    engine::RegisterPhysicsTypes();
}

void PrintLine(const std::string& line) {
    std::puts(line.c_str());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    using engine::Platform;
    const std::map<std::string, Platform> platforms = {
        {"android", Platform::Android}, {"ios", Platform::Ios}, {"windows", Platform::Windows}};

    lumora::PackOptions options{.report = PrintLine};
    std::string platform = "android";
    CLI::App app("Turns a game folder into its package and the content tree that a web server serves.");
    app.add_option("GAME", options.game, "The game folder")->required()->check(CLI::ExistingDirectory);
    app.add_option("--package", options.package, "The package: a ZIP file for Android, else a folder")->required();
    app.add_option("--content", options.content, "The root of the content tree")->required();
    app.add_option("--platform", platform, "android by default")->check(CLI::IsMember(platforms));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : BadArguments;
    }
    options.platform = platforms.at(platform);

    try {
        RegisterGameTypes();
        lumora::Pack(options);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "lumora-pack: %s\n", error.what());
        return BadContent;
    }
}
