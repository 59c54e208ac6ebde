// SPDX-License-Identifier: MIT
// The engine's own costs: the ratio text beside the C library's two ways of
// writing the same quotient with nineteen decimals, and whole runs into a
// list that does nothing.
#include "morvane/number_text.h"
#include "morvane/result_list.h"
#include "morvane/sequence.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <random>
#include <utility>
#include <vector>

namespace {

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
        benchmark::DoNotOptimize(
            morvane::formatFloatTo(buffer, *morvane::divideTerms(dividend, divisor).value, u'.'));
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

} // namespace

BENCHMARK(ratioTextEngine)->Arg(0)->Arg(1);
BENCHMARK(ratioTextEngineString)->Arg(0)->Arg(1);
BENCHMARK(ratioTextSnprintf)->Arg(0)->Arg(1);
BENCHMARK(ratioTextToChars)->Arg(0)->Arg(1);
BENCHMARK(fullRun)->DenseRange(morvane::skPhi, morvane::skRoot6);
