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

// Runs each contender for one block per round, in an order that rotates
// between rounds, and gives the seconds per block of every round.
inline std::vector<std::vector<double>>
pairedRounds(const std::vector<std::function<void()>>& contenders, int rounds) {
    std::vector<std::vector<double>> seconds(contenders.size());
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t j = 0; j < contenders.size(); ++j) {
            const std::size_t c = (j + static_cast<std::size_t>(round)) % contenders.size();
            const auto start = std::chrono::steady_clock::now();
            contenders[c]();
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            seconds[c].push_back(took.count());
        }
    }
    return seconds;
}

// Reports contender c's median time per item in the given unit ("_ns" or
// "_us" after its name) and, against contender 0, the median of the per-round
// ratios (c's time over contender 0's) with the quartiles (_q1, _q3).
inline void reportPaired(benchmark::State& state, const std::vector<std::vector<double>>& seconds,
                         const std::vector<std::string>& names, double itemsPerBlock,
                         bool microseconds = false) {
    const double scale = microseconds ? 1e6 : 1e9;
    const char* unit = microseconds ? "_us" : "_ns";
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
