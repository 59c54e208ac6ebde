// SPDX-License-Identifier: MIT
#include "morvane/row_list.h"
#include "morvane/sequence.h"
#include "per_kind.h"
#include "worked_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace morvane;

namespace {

// Runs each sequence kind from fixed start texts and compares row counts, selected rows and the
// leftover terms with worked values. Tests obtain their list from this helper, which starts with a
// fresh RowList and reports a run error without aborting, so a failed run still returns the rows
// it has. The computed terms stay behind in the shared AV, which the next run replaces; checks on
// AV must therefore directly follow the run they concern.
RowList runOf(TSequenceKind kind, const char* first, const char* second) {
    RowList list;
    const auto error = RunSequence(kind, first, second, list);
    EXPECT_FALSE(error) << (error ? error->message : "");
    return list;
}

} // namespace

TEST(SequenceKinds, RowCountsFromZeroAndOne) {
    for (TSequenceKind kind : allSequenceKinds)
        EXPECT_EQ(runOf(kind, "0", "1").count(), workedRowCount(kind)) << kindName(kind);
}

TEST(SequenceKinds, RowCountsFromOneAndOne) {
    constexpr PerKind<int> expected = {{
        {skPhi, 90},
        {skRoot2, 49},
        {skRoot3, 45},
        {skRoot4, 62},
        {skRoot5, 90},
        {skRoot6, 29},
    }};
    for (TSequenceKind kind : allSequenceKinds)
        EXPECT_EQ(runOf(kind, "1", "1").count(), expected[kind]) << kindName(kind);
}

TEST(SequenceKinds, WorkedRowsFromZeroAndOne) {
    for (const WorkedRow& row : workedRows) {
        const RowList list = runOf(row.kind, "0", "1");
        // Terms 0 and 1 are the start values, so the first listed row is k = 2 and sits at index
        // 0.
        const auto index = static_cast<std::size_t>(row.k - 2);
        ASSERT_LT(index, list.rows().size()) << kindName(row.kind) << " k=" << row.k;
        const std::vector<std::string> expected = {row.ratio, row.term, row.formula};
        EXPECT_EQ(list.rows()[index], expected) << kindName(row.kind) << " k=" << row.k;
    }
}

TEST(SequenceKinds, TermStoreKeepsTheRemovedRow) {
    // The term store's size and its last term, the first one not listed.
    struct Store {
        std::size_t size;
        std::int64_t last;
    };
    // The stored last terms are sums past 64 bits after wrapping: for skPhi, 12200160415121876738
    // - 2^64 = -6246583658587674878. The skRoot6 term is positive, so a test for a negative term
    // alone would not have ended that run.
    constexpr PerKind<Store> stores = {{
        {skPhi, {94, -6246583658587674878}},
        {skRoot2, {52, -6697363838446955531}},
        {skRoot3, {46, -5787607103023611904}},
        {skRoot4, {65, INT64_MIN}},
        {skRoot5, {94, -6246583658587674878}},
        {skRoot6, {32, 7110315629602701312}},
    }};
    for (TSequenceKind kind : allSequenceKinds) {
        // The returned list is dropped; the run is wanted for what it leaves in AV.
        runOf(kind, "0", "1");
        // Must be an ASSERT, since back() on an empty vector is undefined.
        ASSERT_EQ(AV.size(), stores[kind].size) << kindName(kind);
        EXPECT_EQ(AV.back(), stores[kind].last) << kindName(kind);
    }
}

TEST(SequenceKinds, RootFourIgnoresTheFirstStartValue) {
    EXPECT_EQ(runOf(skRoot4, "7", "1").rows(), runOf(skRoot4, "0", "1").rows());
}

TEST(SequenceKinds, RootSixFromZeroAndTwoStopsOnTheSign) {
    const RowList list = runOf(skRoot6, "0", "2");
    EXPECT_EQ(list.count(), 28);
    // The 28 rows cover k = 2 to 29, so term 30 is the first one not listed.
    EXPECT_LT(AV[30], 0);
}

TEST(SequenceKinds, Names) {
    for (TSequenceKind kind : allSequenceKinds)
        EXPECT_EQ(kindFromName(kindName(kind)), kind);
    EXPECT_EQ(kindName(skRoot6), "root6");
    // Names are matched with their case, and an unknown name gives an empty result, not a default
    // kind.
    EXPECT_FALSE(kindFromName("Phi"));
    EXPECT_FALSE(kindFromName(""));
}
