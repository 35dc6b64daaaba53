/*
 * Runs a packaged game from the command line. Parsing fills one `HostOptions`, partly by binding
 * its fields and partly through callbacks, and the host is built from it only when the whole line
 * has been accepted. The phone that the game talks to is installed between the making of the host
 * and its run. Signals that end the program ask the application to quit.
 */
#include <CLI/CLI.hpp>
#include <cmath>
#include <csignal>
#include <map>

#include "apps/CommandLine.h"
#include "client/host/GameHost.h"
#include "engine/base/Error.h"
#include "engine/base/Text.h"
#include "engine/java/jni/JniBridge.h"
#include "standins/phone/StandInPhone.h"

namespace {

using namespace engine;
using lumora::HostOptions;

// Both edges are parsed before the count is checked. "1280" has one part, which is then front and
// back at once, and "1280x720x3" has three, so only the check for exactly two parts refuses them.
// The options are written after the checks, so a bad size changes nothing.
void ReadScreenSize(const std::string& text, HostOptions& options) {
    const std::vector<std::string> edges = Split(text, 'x');
    const auto width = ParseInt(edges.front());
    const auto height = ParseInt(edges.back());
    if (edges.size() != 2 || !width || !height)
        throw Error("--screen: \"{}\" is no size like 1280x720", text);
    options.screenWidth = *width;
    options.screenHeight = *height;
}

/// A range alone lets NaN through, since no comparison with it holds.
CLI::Validator FiniteNumber() {
    // CLI11 takes an empty string as acceptance and other text as the error message. Text that
    // does not parse as a number fails before `isfinite` is asked.
    return {[](const std::string& text) {
                double value = 0;
                const bool isFinite = CLI::detail::lexical_cast(text, value) && std::isfinite(value);
                return isFinite ? std::string() : text + " is no finite number";
            },
            "NUMBER"};
}

void DeclareOptions(CLI::App& app, HostOptions& options) {
    app.add_option("--package", options.application.package, "The package that lumora-pack made")->required();
    app.add_option("--data", options.application.dataFolder, "The persistent data folder")->required();
    apps::AddPlatformOption(app, options.application.platform);
    // Both display flags write the same field. CLI11 runs such callbacks in the order of
    // declaration, so `--no-draw` wins when both are given.
    app.add_flag_callback("--headless", [&] { options.display = DisplayMode::OffScreen; }, "Draw off-screen");
    app.add_flag_callback(
        "--no-draw", [&] { options.display = DisplayMode::NoDraw; }, "Draw nothing and need no GL");
    app.add_option_function<std::string>(
        "--screen", [&](const std::string& size) { ReadScreenSize(size, options); },
        "WxH; 1280x720 by default");
    app.add_option("--fps", options.framesPerSecond, "Frames per second; 60 by default, 0 for no pacing")
        ->check(CLI::Range(0, 10000));
    // The range starts above zero, so a fixed step always moves the game time forward.
    app.add_option("--step", options.frameStep, "A fixed game-time step in seconds")
        ->check(FiniteNumber())
        ->check(CLI::Range(1e-6, 60.0));
    app.add_option("--frames", options.frameLimit, "Quit after this many frames")
        ->check(CLI::Range(1, INT32_MAX));
    apps::AddChoice<NetworkKind>(
        app, "--network", options.network, "What the device reports; wifi by default",
        {{"wifi", NetworkKind::Wifi}, {"mobile", NetworkKind::Mobile}, {"none", NetworkKind::None}});
    app.add_option("--system-language", options.systemLanguage, "ChineseSimplified by default");
    app.add_option("--input", options.inputFile,
                   "A file of input to play: wait, tap, drag, key, type, shot, quit");
}

}  // namespace

int main(int argc, char** argv) {
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { Application::Quit(); });
    // Without this, a write to a connection that the other side has closed would end the process
    // instead of returning an error.
    std::signal(SIGPIPE, SIG_IGN);

    HostOptions options;
    std::string classPath;
    CLI::App app("Runs a packaged game.", "lumora");
    DeclareOptions(app, options);
    app.add_option("--java", classPath,
                   "Call the Java classes of this class path in place of the stand-in phone");

    // A game that fails exits with 2, as bad arguments do.
    return apps::Run(app, argc, argv, apps::BadArguments, [&] {
        lumora::GameHost host(options);
        standin::InstallStandInPhone();
        if (!classPath.empty()) Java::Install(std::make_shared<JniBridge>(classPath));
        host.Run();
    });
}
