#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include <benchmark/benchmark.h>
#include <gtest/gtest.h>

/// A bench is written as a `TEST`, so that it can use the tests' fixtures and check its own results. It
/// prints one row for each target. A missed target is marked in its row and fails nothing.
namespace bench {

using benchmark::DoNotOptimize;

/// The wall-clock seconds of one run.
double Seconds(const std::function<void()>& work);
/// The seconds of the fastest of several runs, which is the least disturbed.
double BestSeconds(const std::function<void()>& work, int runs = 5);
/// How often `work` calls `operator new` on this thread.
size_t CountAllocations(const std::function<void()>& work);
/// By how many megabytes the process's resident memory rose, at its peak, during `work`.
double PeakMegabytesAdded(const std::function<void()>& work);

void AtMost(std::string_view what, double measured, double target);
void AtLeast(std::string_view what, double measured, double target);
/// Prints a line under the last row that tells more about it, such as what a missed target is made of.
void Explain(std::string_view line);

}  // namespace bench
