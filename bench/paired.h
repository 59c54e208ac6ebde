// SPDX-License-Identifier: MIT
// Paired timing for the benchmarks: the contenders run alternately in short
// blocks within one process, in an order that rotates between rounds, and
// each is reported against contender 0 as the median of the per-round ratios
// with its quartiles, so that the machine's other work, which slows whole
// rounds, cancels out of the ratio.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <time.h>
#include <vector>

namespace morvane::bench {

// The median and the quartiles of per-round figures: a round that the
// machine's other work interrupted lands outside them.
struct Spread {
    double median, low, high;
};

inline Spread spreadOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return {values[n / 2], values[n / 4], values[n * 3 / 4]};
}

// What a block's time is read from: the wall clock, or the CPU time of the
// calling thread, which leaves out the time that other processes on a
// loaded machine take from it.
enum class Clock { Wall, ThreadCpu };

inline double secondsNow(Clock clock) {
    if (clock == Clock::Wall)
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Runs each contender for one block per round, in an order that rotates
// between rounds, and gives the seconds per block of every round.
inline std::vector<std::vector<double>>
pairedRounds(const std::vector<std::function<void()>>& contenders, int rounds,
             Clock clock = Clock::Wall) {
    std::vector<std::vector<double>> seconds(contenders.size());
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t j = 0; j < contenders.size(); ++j) {
            const std::size_t c = (j + static_cast<std::size_t>(round)) % contenders.size();
            const double start = secondsNow(clock);
            contenders[c]();
            seconds[c].push_back(secondsNow(clock) - start);
        }
    }
    return seconds;
}

// Reports contender c's median time per item in the given unit ("_ns" or
// "_us" after its name, and after the prefix) and, against contender 0, the
// median of the per-round ratios (c's time over contender 0's) with the
// quartiles (_q1, _q3).
inline void reportPaired(benchmark::State& state, const std::vector<std::vector<double>>& seconds,
                         const std::vector<std::string>& contenderNames, double itemsPerBlock,
                         bool microseconds = false, const std::string& prefix = {}) {
    const double scale = microseconds ? 1e6 : 1e9;
    const std::string unit = microseconds ? "_us" : "_ns";
    std::vector<std::string> names;
    for (const std::string& name : contenderNames)
        names.push_back(prefix + name);
    for (std::size_t c = 0; c < seconds.size(); ++c) {
        state.counters[names[c] + unit] = spreadOf(seconds[c]).median / itemsPerBlock * scale;
        if (c == 0)
            continue;
        std::vector<double> ratios;
        for (std::size_t r = 0; r < seconds[c].size(); ++r)
            ratios.push_back(seconds[c][r] / seconds[0][r]);
        const Spread ratio = spreadOf(ratios);
        state.counters[names[c] + "_x"] = ratio.median;
        state.counters[names[c] + "_x_q1"] = ratio.low;
        state.counters[names[c] + "_x_q3"] = ratio.high;
    }
}

} // namespace morvane::bench
