// SPDX-License-Identifier: MIT
// The engine's own costs: the ratio text beside snprintf, {fmt} and
// to_chars writing the same quotient with nineteen decimals, whole runs into
// a list that does nothing, and a whole run beside a plain C loop that builds
// the same table. The *Paired benchmarks alternate the contenders in short
// blocks within one process and report the median of the per-round ratios
// with its spread; the functions named *Once are the ones to count with
// callgrind (bench/engine_instructions.sh).
#include "morvane/number_text.h"
#include "morvane/result_list.h"
#include "morvane/row_list.h"
#include "morvane/sequence.h"

#include "paired.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <random>
#include <utility>
#include <vector>

namespace {

using morvane::bench::pairedRounds;
using morvane::bench::reportPaired;

using TermPair = std::pair<std::int64_t, std::int64_t>;

// Counts rows and nothing else, so that a run costs only the engine's work.
class NoOpList : public morvane::ResultList {
  public:
    void beginUpdate() override {}
    void endUpdate() override {}
    void clear() override { rows_ = 0; }
    int addRow() override { return rows_++; }
    void addCell(int, std::string_view text) override { benchmark::DoNotOptimize(text.data()); }
    int count() const override { return rows_; }
    void deleteRow(int) override { --rows_; }
    int width() const override { return 750; }
    void setWidth(int) override {}

  private:
    int rows_ = 0;
};

// The quotients a user sees: dividend and divisor of every row of the six
// runs from the default start values "0" and "1".
std::vector<TermPair> quotientsOfRuns() {
    std::vector<TermPair> pairs;
    for (morvane::TSequenceKind kind : morvane::allSequenceKinds) {
        NoOpList list;
        morvane::RunSequence(kind, "0", "1", list);
        const auto& AV = morvane::AV;
        for (std::size_t k = 2; k + 1 < AV.size(); ++k) {
            const bool threeBack = kind == morvane::skRoot5 && k >= 4;
            pairs.emplace_back(AV[k], threeBack ? AV[k - 3] : AV[k - 1]);
        }
    }
    return pairs;
}

// Terms of every size, cut to a random bit length, with either sign.
std::vector<TermPair> randomQuotients() {
    std::mt19937_64 random(20240605);
    const auto term = [&] {
        std::uint64_t bits = random();
        const auto length = static_cast<unsigned>(random() % 64);
        bits &= (std::uint64_t{1} << length) - 1;
        bits |= std::uint64_t{1} << length; // never zero
        return static_cast<std::int64_t>(random() % 2 ? bits : 0 - bits);
    };
    std::vector<TermPair> pairs(4096);
    for (auto& pair : pairs)
        pair = {term(), term()};
    return pairs;
}

const std::vector<TermPair>& quotients(int set) {
    static const std::vector<TermPair> ofRuns = quotientsOfRuns();
    static const std::vector<TermPair> random = randomQuotients();
    return set == 0 ? ofRuns : random;
}

void setLabel(benchmark::State& state) {
    state.SetLabel(state.range(0) == 0 ? "quotients of the six runs" : "random quotients");
}

// Cycles through one set of quotients, writing the text of each.
template <typename WriteText> void eachQuotient(benchmark::State& state, WriteText writeText) {
    const auto& pairs = quotients(static_cast<int>(state.range(0)));
    std::size_t i = 0;
    for (auto _ : state) {
        writeText(pairs[i].first, pairs[i].second);
        benchmark::ClobberMemory();
        i = i + 1 == pairs.size() ? 0 : i + 1;
    }
    setLabel(state);
}

long double hardwareQuotient(std::int64_t dividend, std::int64_t divisor) {
    return static_cast<long double>(dividend) / static_cast<long double>(divisor);
}

// Into a buffer, as the run writes it and as snprintf and to_chars below do.
void ratioTextEngine(benchmark::State& state) {
    char buffer[morvane::ratioTextCapacity];
    eachQuotient(state, [&](std::int64_t dividend, std::int64_t divisor) {
        benchmark::DoNotOptimize(morvane::ratioTextTo(buffer, dividend, divisor, U'.'));
    });
}

// The same, returned as a std::string (one allocation: the text is too long
// to stay inline).
void ratioTextEngineString(benchmark::State& state) {
    eachQuotient(state, [](std::int64_t dividend, std::int64_t divisor) {
        std::string text = morvane::FormatFloat(*morvane::divideTerms(dividend, divisor).value);
        benchmark::DoNotOptimize(text);
    });
}

void ratioTextSnprintf(benchmark::State& state) {
    char buffer[64];
    eachQuotient(state, [&](std::int64_t dividend, std::int64_t divisor) {
        benchmark::DoNotOptimize(
            std::snprintf(buffer, sizeof buffer, "%.19Lf", hardwareQuotient(dividend, divisor)));
    });
}

void ratioTextToChars(benchmark::State& state) {
    char buffer[64];
    eachQuotient(state, [&](std::int64_t dividend, std::int64_t divisor) {
        benchmark::DoNotOptimize(std::to_chars(buffer, buffer + sizeof buffer,
                                               hardwareQuotient(dividend, divisor),
                                               std::chars_format::fixed, 19)
                                     .ptr);
    });
}

void fullRun(benchmark::State& state) {
    const auto kind = static_cast<morvane::TSequenceKind>(state.range(0));
    NoOpList list;
    for (auto _ : state)
        benchmark::DoNotOptimize(morvane::RunSequence(kind, "0", "1", list));
    const int rows = list.count();
    state.SetLabel(std::string(morvane::kindName(kind)) + " from 0 and 1, " + std::to_string(rows) +
                   " rows");
    state.counters["per_row"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * (rows + 1),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// One ratio text each, as the contenders write it; kept out of line so that
// callgrind can count each alone.
[[gnu::noinline]] char* engineRatioTextOnce(char* out, std::int64_t dividend,
                                            std::int64_t divisor) {
    return morvane::ratioTextTo(out, dividend, divisor, U'.');
}

[[gnu::noinline]] char* snprintfRatioTextOnce(char* out, std::int64_t dividend,
                                              std::int64_t divisor) {
    return out + std::snprintf(out, 64, "%.19Lf", hardwareQuotient(dividend, divisor));
}

[[gnu::noinline]] char* fmtRatioTextOnce(char* out, std::int64_t dividend, std::int64_t divisor) {
    return fmt::format_to(out, "{:.19f}", hardwareQuotient(dividend, divisor));
}

// The engine's ratio text, snprintf("%.19Lf") and {fmt}'s "{:.19f}", 256
// quotients a block, 301 rounds.
void ratioTextPaired(benchmark::State& state) {
    const auto& pairs = quotients(static_cast<int>(state.range(0)));
    constexpr std::size_t block = 256;
    std::size_t first = 0;
    char buffer[64];
    const auto each = [&](char* (*write)(char*, std::int64_t, std::int64_t)) {
        return [&, write] {
            for (std::size_t i = 0; i < block; ++i) {
                const TermPair& pair = pairs[(first + i) % pairs.size()];
                benchmark::DoNotOptimize(write(buffer, pair.first, pair.second));
                benchmark::ClobberMemory();
            }
        };
    };
    const std::vector<std::function<void()>> contenders = {
        each(engineRatioTextOnce), each(snprintfRatioTextOnce), each(fmtRatioTextOnce)};
    for (auto _ : state) {
        std::vector<std::vector<double>> seconds(contenders.size());
        for (int round = 0; round < 301; ++round) {
            const auto one = pairedRounds(contenders, 1);
            for (std::size_t c = 0; c < contenders.size(); ++c)
                seconds[c].push_back(one[c][0]);
            first = (first + block) % pairs.size(); // the next block of quotients
        }
        reportPaired(state, seconds, {"engine", "snprintf", "fmt"}, block);
    }
    setLabel(state);
}

// The table of a run written by a plain C loop: long double quotients and
// snprintf for every cell, into fixed rows (the phi kind).
struct CTable {
    char cells[200][3][64];
    int rows;
};

[[gnu::noinline]] void cLoopPhiTableOnce(CTable& table, std::int64_t first, std::int64_t second) {
    std::int64_t terms[202] = {first, second};
    int rows = 0;
    for (int k = 2; k < 202; ++k) {
        terms[k] = static_cast<std::int64_t>(static_cast<std::uint64_t>(terms[k - 1]) +
                                             static_cast<std::uint64_t>(terms[k - 2]));
        auto& row = table.cells[rows];
        std::snprintf(row[0], 64, "%.19Lf",
                      static_cast<long double>(terms[k]) / static_cast<long double>(terms[k - 1]));
        std::snprintf(row[1], 64, "%" PRId64, terms[k]);
        std::snprintf(row[2], 64, "%" PRId64 "+%" PRId64, terms[k - 1], terms[k - 2]);
        ++rows;
        if (k + 1 > 199 || terms[k] < 0)
            break;
    }
    table.rows = rows - 1; // the last row is dropped, as the run drops it
}

// One run into a new list, as the table tool makes it.
[[gnu::noinline]] std::size_t enginePhiTableOnce() {
    morvane::RowList list;
    benchmark::DoNotOptimize(morvane::RunSequence(morvane::skPhi, "0", "1", list));
    return list.rows().size();
}

void fullRunCLoop(benchmark::State& state) {
    CTable table{};
    for (auto _ : state) {
        cLoopPhiTableOnce(table, 0, 1);
        benchmark::ClobberMemory();
    }
    state.SetLabel("phi from 0 and 1, " + std::to_string(table.rows) + " rows, C loop");
}

void fullRunRowList(benchmark::State& state) {
    std::size_t rows = 0;
    for (auto _ : state)
        rows = enginePhiTableOnce();
    state.SetLabel("phi from 0 and 1, " + std::to_string(rows) + " rows, RowList");
}

// RunSequence into the table tool's list against the C loop, 4 runs a block,
// 301 rounds.
void fullRunPaired(benchmark::State& state) {
    CTable table{};
    constexpr int block = 4;
    const auto engine = [] {
        for (int i = 0; i < block; ++i)
            benchmark::DoNotOptimize(enginePhiTableOnce());
    };
    const auto cLoop = [&table] {
        for (int i = 0; i < block; ++i) {
            cLoopPhiTableOnce(table, 0, 1);
            benchmark::ClobberMemory();
        }
    };
    const std::vector<std::function<void()>> contenders = {engine, cLoop};
    for (auto _ : state)
        reportPaired(state, pairedRounds(contenders, 301), {"engine", "c_loop"}, block);
    state.SetLabel("phi from 0 and 1, RunSequence into RowList vs the C loop");
}

// Each contender once over all quotients of the six runs (0 to 2), or ten
// whole phi tables (3, 4): what bench/engine_instructions.sh counts.
void instructionCount(benchmark::State& state) {
    const auto& pairs = quotients(0);
    char buffer[64];
    CTable table{};
    int calls = 0;
    using Write = char* (*)(char*, std::int64_t, std::int64_t);
    constexpr std::array<Write, 3> writers = {engineRatioTextOnce, snprintfRatioTextOnce,
                                              fmtRatioTextOnce};
    for (auto _ : state) {
        const auto contender = static_cast<std::size_t>(state.range(0));
        if (contender < writers.size()) {
            for (const TermPair& pair : pairs) {
                benchmark::DoNotOptimize(writers[contender](buffer, pair.first, pair.second));
                ++calls;
            }
        } else {
            for (int i = 0; i < 10; ++i, ++calls) {
                if (contender == 3)
                    benchmark::DoNotOptimize(enginePhiTableOnce());
                else
                    cLoopPhiTableOnce(table, 0, 1);
                benchmark::ClobberMemory();
            }
        }
    }
    state.counters["calls"] = calls;
}

} // namespace

BENCHMARK(ratioTextEngine)->Arg(0)->Arg(1);
BENCHMARK(ratioTextEngineString)->Arg(0)->Arg(1);
BENCHMARK(ratioTextSnprintf)->Arg(0)->Arg(1);
BENCHMARK(ratioTextToChars)->Arg(0)->Arg(1);
BENCHMARK(fullRun)->DenseRange(morvane::skPhi, morvane::skRoot6);
BENCHMARK(ratioTextPaired)->Arg(0)->Arg(1)->Iterations(1);
BENCHMARK(fullRunRowList);
BENCHMARK(fullRunCLoop);
BENCHMARK(fullRunPaired)->Iterations(1);
BENCHMARK(instructionCount)->DenseRange(0, 4)->Iterations(1);
