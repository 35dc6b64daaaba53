/*
 * Turns a command line into an exit code with CLI11. A program declares its options on an app,
 * bound to variables that it owns, then hands its real work to `Run`. Parsing comes first there,
 * so the variables are filled before the work reads them.
 */
#pragma once

#include <CLI/CLI.hpp>
#include <cstdio>
#include <functional>
#include <map>
#include <string>

#include "engine/device/Application.h"

/// What the three programs share.
namespace apps {

inline constexpr int Failed = 1;
inline constexpr int BadArguments = 2;

template <class T>
void AddChoice(CLI::App& app, const std::string& name, T& target, const std::string& help,
               const std::map<std::string, T>& choices) {
    // The callback runs during the parse, when the caller's map may be gone, so it keeps a copy.
    // The target is held by reference and must outlive the parse. `at` finds its key because
    // `IsMember` turns other words away first.
    const auto choose = [&target, choices](const std::string& choice) { target = choices.at(choice); };
    app.add_option_function<std::string>(name, choose, help)->check(CLI::IsMember(choices));
}

inline void AddPlatformOption(CLI::App& app, engine::Platform& platform) {
    using engine::Platform;
    AddChoice<Platform>(
        app, "--platform", platform, "android by default, where the package is a ZIP file and not a folder",
        {{"android", Platform::Android}, {"ios", Platform::Ios}, {"windows", Platform::Windows}});
}

/// Reads the arguments, runs `work` and gives the exit code. A failure is one line on standard error.
inline int Run(CLI::App& app, int argc, char** argv, int codeWhenWorkFails,
               const std::function<void()>& work) {
    // Tells the two stages apart: a throw while parsing gives 2, a later one the caller's code.
    int code = BadArguments;
    try {
        app.parse(argc, argv);
        code = codeWhenWorkFails;
        work();
        return 0;
    } catch (const CLI::Success& request) {
        // A request for help arrives as an exception too. It must be caught before its base
        // `std::exception`, or it would be reported as a failure.
        return app.exit(request);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", app.get_name().c_str(), error.what());
        return code;
    }
}

}  // namespace apps
