#pragma once

#include <sys/types.h>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace e2e {

/// Polls until the condition holds. False after two minutes.
bool Eventually(const std::function<bool()>& condition);

/// One of the built programs, running. It is killed when this object ends, and its output is printed when
/// the test has failed.
class Program {
public:
    Program(const std::string& name, std::vector<std::string> arguments);
    Program(const Program&) = delete;
    ~Program();

    pid_t Id() const { return process; }
    /// Standard output and standard error so far.
    std::string Output() const;
    /// False when the program ends, or two minutes pass, without having printed it.
    [[nodiscard]] bool WaitForOutput(const std::string& text);
    /// Once it is true, `Wait` gives the exit code at once.
    bool HasEnded();
    /// Any thread may call this.
    void Signal(int signal) const;
    /// The exit code; 128 and the signal's number when one ended it; -1 when it did not end in time.
    int Wait();

private:
    engine::TempFolder folder;
    pid_t process = -1;
    std::atomic<int> exitCode = -1;
};

}  // namespace e2e
