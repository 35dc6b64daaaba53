/*
 * Turns a game folder into a package and a content tree, or prints the script reference instead.
 * The game types are registered before either, since both paths start with that call.
 */
#include "apps/CommandLine.h"
#include "client/host/Types.h"
#include "engine/base/Log.h"
#include "engine/script/ScriptReference.h"
#include "packer/Packer.h"

namespace {

void PrintScriptReference() {
    lumora::RegisterGameTypes();
    std::fputs(engine::ScriptReference().c_str(), stdout);
    // Leaves the parse early without an error: `Run` catches it and exits with 0, so nothing is
    // packed.
    throw CLI::Success();
}

}  // namespace

int main(int argc, char** argv) {
    lumora::PackOptions options{.report = [](const std::string& line) { engine::Log::Info(line); }};
    CLI::App app("Turns a game folder into its package and the content tree that a web server serves.",
                 "lumora-pack");
    app.add_option("GAME", options.game, "The game folder")->required()->check(CLI::ExistingDirectory);
    app.add_option("--package", options.package, "Where to write the package")->required();
    app.add_option("--content", options.content, "The root of the content tree")->required();
    apps::AddPlatformOption(app, options.platform);
    // Triggering during the parse runs the callback as soon as the flag is read, before CLI11
    // misses the required options. The flag therefore works alone.
    app.add_flag_callback("--script-reference", PrintScriptReference,
                          "Print what scripts can reach, as Lua annotations")
        ->trigger_on_parse();

    return apps::Run(app, argc, argv, apps::Failed, [&] {
        lumora::RegisterGameTypes();
        lumora::Pack(options);
    });
}
