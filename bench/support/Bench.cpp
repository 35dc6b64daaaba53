/*
 * Supplies the benches with timing, allocation counting, memory peaks and the printed rows, and
 * runs them. Replacing the global operator new lets CountAllocations see what any code on its
 * thread allocates. Started without a filter, main forks a child for each bench and gathers the
 * exit statuses. A missed target is marked in its row but does not fail the run; failed assertions
 * and crashes do.
 */
#include "bench/support/Bench.h"

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <limits>

#include <fmt/format.h>

#include "engine/base/Log.h"

namespace {

// One count for each thread, so CountAllocations does not see what other threads allocate during
// the work.
thread_local size_t allocations = 0;

double StatusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The kernel gives kB: in "VmRSS:    2048 kB", stod skips the blanks and stops at the
        // unit, which makes 2 megabytes.
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    return 0;
}

void PrintRow(std::string_view what, double measured, const std::string& target, bool met) {
    fmt::print("{:<88} {:>10.2f} {:>12}{}\n", what, measured, target, met ? "" : "  MISSED");
    std::fflush(stdout);
}

/// Prints failures and nothing else, which leaves the output to the rows.
class FailurePrinter : public testing::EmptyTestEventListener {
    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (!result.failed()) return;
        fmt::print("FAILED {}:{}: {}\n", result.file_name() ? result.file_name() : "", result.line_number(),
                   result.summary());
    }
};

/// Process-wide state must not carry over from one bench to the next.
bool RunInOwnProcess(const std::string& name) {
    const pid_t child = fork();
    if (child == 0) {
        GTEST_FLAG_SET(filter, name);
        // Exits here so that the child never goes on with the parent's loop over the benches.
        std::exit(RUN_ALL_TESTS());
    }
    // Stays 1 if the wait fails, as it does when fork has failed and there is no child, so that
    // counts as a failure.
    int status = 1;
    waitpid(child, &status, 0);
    if (status != 0) fmt::print("FAILED {}\n", name);
    // Text still buffered at the next fork would be copied into that child and printed twice.
    std::fflush(stdout);
    return status == 0;
}

}  // namespace

void* operator new(size_t size) {
    ++allocations;
    // malloc may return null for 0 bytes, but operator new must return a valid pointer or throw.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

namespace bench {

double Seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double BestSeconds(const std::function<void()>& work, int runs) {
    double best = std::numeric_limits<double>::infinity();
    // Other load on the machine only adds time, so the shortest run is nearest to the true cost.
    // With no runs the result is infinity.
    for (int run = 0; run < runs; ++run) best = std::min(best, Seconds(work));
    return best;
}

size_t CountAllocations(const std::function<void()>& work) {
    const size_t before = allocations;
    work();
    return allocations - before;
}

double PeakMegabytesAdded(const std::function<void()>& work) {
    constexpr std::string_view ResetPeak = "5";
    // The order matters. Free heap goes back to the system first, so that using it again shows as
    // growth; then the peak is reset to the present size. From 80 MB with a peak of 95, the result
    // is 15.
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << ResetPeak;
    const double before = StatusMegabytes("VmRSS:");
    work();
    return StatusMegabytes("VmHWM:") - before;
}

void AtMost(std::string_view what, double measured, double target) {
    // The target itself is still met. A NaN, such as 0 / 0, compares false and is marked as
    // missed.
    PrintRow(what, measured, fmt::format("<= {}", target), measured <= target);
}

void AtLeast(std::string_view what, double measured, double target) {
    PrintRow(what, measured, fmt::format(">= {}", target), measured >= target);
}

void Explain(std::string_view line) {
    fmt::print("    {}\n", line);
    std::fflush(stdout);
}

}  // namespace bench

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest& benches = *testing::UnitTest::GetInstance();
    // Release hands over ownership, so the pointer keeps the default printer alive until main ends
    // and then deletes it.
    const std::unique_ptr<testing::TestEventListener> usualPrinter(
        benches.listeners().Release(benches.listeners().default_result_printer()));
    benches.listeners().Append(std::make_unique<FailurePrinter>().release());
    engine::Log::SetFilter(engine::LogType::Error);
    // With a filter, the chosen benches all run in this one process.
    if (GTEST_FLAG_GET(filter) != "*") return RUN_ALL_TESTS();

    bool passed = true;
    for (int s = 0; s < benches.total_test_suite_count(); ++s) {
        const testing::TestSuite& suite = *benches.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            // The operator &= does not short-circuit, so the remaining benches still run after a
            // failure.
            passed &= RunInOwnProcess(fmt::format("{}.{}", suite.name(), suite.GetTestInfo(t)->name()));
        }
    }
    return passed ? 0 : 1;
}
