/*
 * Runs a built program as a child process and polls for its output and its end. The output goes to
 * a file in the object's own folder, where it can be read at any time. HasEnded alone collects the
 * exit status; Wait, WaitForOutput and the destructor build on it.
 */
#include "tests/e2e/Program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include <gtest/gtest.h>

#include "engine/base/Error.h"
#include "engine/base/Text.h"
#include "tests/support/Project.h"

namespace e2e {

using namespace engine;
using namespace std::chrono_literals;

bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 2min;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

Program::Program(const std::string& name, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), BuildPath("bin/" + name).string());
    std::vector<char*> argv;
    // argv points into the strings, so it is filled only after the insertion, which may move them.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    const std::string output = folder.Write("output", "");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_APPEND, 0);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    const int failure = posix_spawn(&process, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // Throwing from the constructor skips the destructor, which would otherwise signal a child
    // that does not exist; to kill, an id of -1 means every process it may signal.
    if (failure != 0) throw Error("cannot start {}", arguments[0]);
}

Program::~Program() {
    Signal(SIGKILL);
    Wait();
    if (testing::Test::HasFailure()) fmt::print("{}", Output());
}

std::string Program::Output() const {
    return folder.Read("output");
}

bool Program::WaitForOutput(const std::string& text) {
    Eventually([&] { return HasEnded() || Contains(Output(), text); });
    // The wait also stops when the program ends, so the output is read once more to tell which it
    // was.
    return Contains(Output(), text);
}

void Program::Signal(int signal) const {
    if (exitCode < 0) kill(process, signal);
}

int Program::Wait() {
    Eventually([&] { return HasEnded(); });
    return exitCode;
}

bool Program::HasEnded() {
    int status = 0;
    // A status can be collected only once, and then the system may reuse the id. A stored exit
    // code therefore stops further calls here and in Signal.
    if (exitCode < 0 && waitpid(process, &status, WNOHANG) == process) {
        exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return exitCode >= 0;
}

}  // namespace e2e
