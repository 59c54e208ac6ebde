// SPDX-License-Identifier: MIT
#include "morvane/row_list.h"
#include "morvane/sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace morvane;

namespace {

RowList runOf(TSequenceKind kind, const char* first, const char* second) {
    RowList list;
    const auto error = RunSequence(kind, first, second, list);
    EXPECT_FALSE(error) << (error ? error->message : "");
    return list;
}

struct WorkedRow {
    TSequenceKind kind;
    int k;
    const char* ratio;
    const char* term;
    const char* formula;
};

} // namespace

TEST(SequenceKinds, RowCountsFromZeroAndOne) {
    const int expected[] = {91, 49, 43, 62, 91, 29};
    for (TSequenceKind kind : allSequenceKinds)
        EXPECT_EQ(runOf(kind, "0", "1").count(), expected[kind]) << kindName(kind);
}

TEST(SequenceKinds, RowCountsFromOneAndOne) {
    const int expected[] = {90, 49, 45, 62, 90, 29};
    for (TSequenceKind kind : allSequenceKinds)
        EXPECT_EQ(runOf(kind, "1", "1").count(), expected[kind]) << kindName(kind);
}

TEST(SequenceKinds, WorkedRowsFromZeroAndOne) {
    const std::vector<WorkedRow> rows = {
        {skPhi, 2, "1.0000000000000000000", "1", "1+0"},
        {skPhi, 3, "2.0000000000000000000", "2", "1+1"},
        {skPhi, 4, "1.5000000000000000000", "3", "2+1"},
        {skPhi, 5, "1.6666666666666666700", "5", "3+2"},
        {skPhi, 92, "1.6180339887498948500", "7540113804746346429",
         "4660046610375530309+2880067194370816120"},
        {skRoot2, 2, "2.0000000000000000000", "2", "1+1+0"},
        {skRoot2, 3, "2.5000000000000000000", "5", "2+2+1"},
        {skRoot2, 4, "2.4000000000000000000", "12", "5+5+2"},
        {skRoot2, 5, "2.4166666666666666700", "29", "12+12+5"},
        {skRoot2, 50, "2.4142135623730950500", "4866752642924153522",
         "2015874949414289041+2015874949414289041+835002744095575440"},
        {skRoot3, 2, "2.0000000000000000000", "2", "1+1+0+0"},
        {skRoot3, 3, "3.0000000000000000000", "6", "2+2+1+1"},
        {skRoot3, 4, "2.6666666666666666700", "16", "6+6+2+2"},
        {skRoot3, 5, "2.7500000000000000000", "44", "16+16+6+6"},
        {skRoot3, 44, "2.7320508075688772900", "4633565721257836544",
         "1696002764085133312+1696002764085133312+620780096543784960+620780096543784960"},
        {skRoot4, 2, "2.0000000000000000000", "2", "1+1"},
        {skRoot4, 5, "2.0000000000000000000", "16", "8+8"},
        {skRoot4, 63, "2.0000000000000000000", "4611686018427387904",
         "2305843009213693952+2305843009213693952"},
        {skRoot5, 2, "1.0000000000000000000", "1", "1+1"},
        {skRoot5, 3, "2.0000000000000000000", "2", "2+0"},
        {skRoot5, 4, "3.0000000000000000000", "4", "3+1"},
        {skRoot5, 5, "5.0000000000000000000", "6", "5+1"},
        {skRoot5, 6, "4.0000000000000000000", "10", "8+2"},
        {skRoot5, 92, "4.2360679774997897000", "-9126650852958490998",
         "7540113804746346429+1779979416004714189"},
        {skRoot6, 2, "4.0000000000000000000", "4", "1+1+1+1+0+0"},
        {skRoot6, 3, "4.5000000000000000000", "18", "4+4+4+4+1+1"},
        {skRoot6, 4, "4.4444444444444444400", "80", "18+18+18+18+4+4"},
        {skRoot6, 5, "4.4500000000000000000", "356", "80+80+80+80+18+18"},
        {skRoot6, 7, "4.4494949494949495000", "7048", "1584+1584+1584+1584+356+356"},
        {skRoot6, 30, "4.4494897427831781000", "5743818096168075264",
         "1290893659319975936+1290893659319975936+1290893659319975936+1290893659319975936+"
         "290121729444085760+290121729444085760"},
    };
    for (const WorkedRow& row : rows) {
        const RowList list = runOf(row.kind, "0", "1");
        const auto index = static_cast<std::size_t>(row.k - 2);
        ASSERT_LT(index, list.rows().size()) << kindName(row.kind) << " k=" << row.k;
        const std::vector<std::string> expected = {row.ratio, row.term, row.formula};
        EXPECT_EQ(list.rows()[index], expected) << kindName(row.kind) << " k=" << row.k;
    }
}

TEST(SequenceKinds, TermStoreKeepsTheRemovedRow) {
    const struct {
        TSequenceKind kind;
        std::size_t size;
        std::int64_t last;
    } cases[] = {
        {skPhi, 94, -6246583658587674878},   {skRoot2, 52, -6697363838446955531},
        {skRoot3, 46, -5787607103023611904}, {skRoot4, 65, INT64_MIN},
        {skRoot5, 94, -6246583658587674878}, {skRoot6, 32, 7110315629602701312},
    };
    for (const auto& c : cases) {
        runOf(c.kind, "0", "1");
        ASSERT_EQ(AV.size(), c.size) << kindName(c.kind);
        EXPECT_EQ(AV.back(), c.last) << kindName(c.kind);
    }
}

TEST(SequenceKinds, RootFourIgnoresTheFirstStartValue) {
    EXPECT_EQ(runOf(skRoot4, "7", "1").rows(), runOf(skRoot4, "0", "1").rows());
}

TEST(SequenceKinds, RootSixFromZeroAndTwoStopsOnTheSign) {
    const RowList list = runOf(skRoot6, "0", "2");
    EXPECT_EQ(list.count(), 28);
    EXPECT_LT(AV[30], 0);
}

TEST(SequenceKinds, Names) {
    for (TSequenceKind kind : allSequenceKinds)
        EXPECT_EQ(kindFromName(kindName(kind)), kind);
    EXPECT_EQ(kindName(skRoot6), "root6");
    EXPECT_FALSE(kindFromName("Phi"));
    EXPECT_FALSE(kindFromName(""));
}
