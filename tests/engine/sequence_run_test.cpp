// SPDX-License-Identifier: MIT
#include "morvane/row_list.h"
#include "morvane/sequence.h"
#include "row_name.h"

#include <gtest/gtest.h>

#include <vector>

using namespace morvane;

namespace {

using Rows = std::vector<RowList::Row>;

// A list that shows the rows of an earlier run, as the window would.
RowList listWithEarlierRun() {
    RowList list;
    list.setWidth(1115);
    // This run also fills AV with skRoot6 terms, so a later check on AV shows that the run under
    // test replaced them.
    EXPECT_FALSE(RunSequence(skRoot6, "0", "1", list));
    return list;
}

} // namespace

TEST(SequenceRun, OneBracketOneRedrawAndTheWidthNudge) {
    RowList list = listWithEarlierRun();
    // Read after the helper's run, which has already redrawn the list; only the difference belongs
    // to the run below.
    const int redraws = list.redrawCount();
    EXPECT_FALSE(RunSequence(skPhi, "0", "1", list));
    EXPECT_EQ(list.updateDepth(), 0);
    EXPECT_EQ(list.redrawCount(), redraws + 1);
    // Two successful runs have happened, the helper's and this one, and together they take 2 off
    // the width.
    EXPECT_EQ(list.width(), 1115 - 2);
}

TEST(SequenceRun, RepeatedRunReplacesRows) {
    RowList list;
    ASSERT_FALSE(RunSequence(skRoot2, "0", "1", list));
    // A copy, because the second run overwrites the rows in the same list.
    const Rows first = list.rows();
    ASSERT_FALSE(RunSequence(skRoot2, "0", "1", list));
    EXPECT_EQ(list.rows(), first);
}

TEST(SequenceRun, NegativeSecondTermLeavesTheListEmpty) {
    // The first computed term is -5 + 1 = -4, which is negative and therefore not listed. That is
    // a normal end and not an error: the earlier rows are gone, the list is empty, and the term
    // remains in AV.
    RowList list = listWithEarlierRun();
    EXPECT_FALSE(RunSequence(skPhi, "-5", "1", list));
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(AV, (std::vector<std::int64_t>{-5, 1, -4}));
}

// Rows and terms are the complete contents of the list and of AV after the failure, so leftovers
// of the earlier run would show as a mismatch.
struct FailingRun {
    const char* name;
    TSequenceKind kind;
    const char* first;
    const char* second;
    RunErrorKind error;
    const char* message;
    Rows rows;
    std::vector<std::int64_t> terms;
};

// A failure's report names the case by its name alone.
void PrintTo(const FailingRun& c, std::ostream* out) {
    *out << c.name;
}

class SequenceRunFailure : public testing::TestWithParam<FailingRun> {};

// A division failure leaves the failing row empty at the end of the list and
// closes the bracket; nothing else happens after it.
TEST_P(SequenceRunFailure, ClosesTheBracketAndKeepsTheRows) {
    const FailingRun& c = GetParam();
    RowList list = listWithEarlierRun();
    const int redraws = list.redrawCount();
    const int width = list.width();
    const auto error = RunSequence(c.kind, c.first, c.second, list);
    // Later lines read the error, so the test has to stop here if the run succeeded.
    ASSERT_TRUE(error);
    EXPECT_EQ(error.value().kind, c.error);
    EXPECT_EQ(error.value().message, c.message);
    EXPECT_EQ(error.value().reportText(), std::string(c.message) + ".");
    EXPECT_EQ(list.rows(), c.rows);
    // The term of the failing row is computed and stored before its division, so AV is one entry
    // ahead of the finished rows.
    EXPECT_EQ(AV, c.terms);
    EXPECT_EQ(list.updateDepth(), 0);
    EXPECT_EQ(list.redrawCount(), redraws + 1);
    // The width changes only when a run succeeds, unlike the redraw, which a failed division still
    // causes.
    EXPECT_EQ(list.width(), width);
}

// For skPhi the divisor is the previous term. Starting from -1 and 1, term 2 is 0 and its row
// prints 0/1; term 3 is 1 and would be divided by that 0, so one full row and one empty row
// remain. Rows{{}} means a list holding one empty row, not an empty list.
INSTANTIATE_TEST_SUITE_P(
    Division, SequenceRunFailure,
    testing::Values(FailingRun{"OneOverZero",
                               skPhi,
                               "1",
                               "0",
                               RunErrorKind::EZeroDivide,
                               "Floating point division by zero",
                               Rows{{}},
                               {1, 0, 1}},
                    FailingRun{"ZeroOverZero",
                               skRoot3,
                               "0",
                               "0",
                               RunErrorKind::EInvalidOp,
                               "Invalid floating point operation",
                               Rows{{}},
                               {0, 0, 0}},
                    FailingRun{"ZeroDivisorAtRowThree",
                               skPhi,
                               "-1",
                               "1",
                               RunErrorKind::EZeroDivide,
                               "Floating point division by zero",
                               Rows{{"0.0000000000000000000", "0", "1+-1"}, {}},
                               {-1, 1, 0, 1}},
                    // The three-step kind divides by AV[k-3]: here AV[3] = 0 at row 6.
                    FailingRun{"ThreeStepDivisor",
                               skRoot5,
                               "2",
                               "-1",
                               RunErrorKind::EZeroDivide,
                               "Floating point division by zero",
                               Rows{{"-1.0000000000000000000", "1", "1+-1"},
                                    {"0.0000000000000000000", "0", "0+2"},
                                    {"-1.0000000000000000000", "0", "1+-1"},
                                    {"1.0000000000000000000", "2", "1+1"},
                                    {}},
                               {2, -1, 1, 0, 1, 1, 2}}),
    rowName);

// The terms are what AV holds afterwards: two entries, with 0 for a start value that was not
// converted.
struct BadStartText {
    const char* name;
    const char* first;
    const char* second;
    const char* message;
    std::vector<std::int64_t> terms;
};

// GoogleTest finds this overload through the namespace of its argument, so it must stay in the
// same namespace as the struct.
void PrintTo(const BadStartText& c, std::ostream* out) {
    *out << c.name;
}

class SequenceRunBadStart : public testing::TestWithParam<BadStartText> {};

// A start text that does not convert fails before the list is touched.
TEST_P(SequenceRunBadStart, LeavesTheListAlone) {
    const BadStartText& c = GetParam();
    RowList list = listWithEarlierRun();
    // Has to be a copy taken before the run; a reference into the list would compare the rows with
    // themselves.
    const Rows before = list.rows();
    const int redraws = list.redrawCount();
    const int width = list.width();
    const auto error = RunSequence(skPhi, c.first, c.second, list);
    ASSERT_TRUE(error);
    EXPECT_EQ(error.value().kind, RunErrorKind::EConvertError);
    EXPECT_EQ(error.value().message, c.message);
    EXPECT_EQ(error.value().reportText(), std::string(c.message) + ".");
    EXPECT_EQ(list.rows(), before);
    // No redraw at all, where a division failure causes one: the conversion fails before the
    // update bracket is opened.
    EXPECT_EQ(list.redrawCount(), redraws);
    EXPECT_EQ(list.updateDepth(), 0);
    EXPECT_EQ(list.width(), width);
    // AV is replaced even though the list is not. With "5" and "abc" the first value is already
    // stored when the second fails, which leaves {5, 0}.
    EXPECT_EQ(AV, c.terms);
}

// The first text is converted first, so with two bad texts the message names "x". In HexSecond the
// first text is valid and stores -1; it is the trailing space of the second that fails.
INSTANTIATE_TEST_SUITE_P(
    Conversion, SequenceRunBadStart,
    testing::Values(
        BadStartText{"EmptyFirst", "", "1", "'''' is not a valid integer value", {0, 0}},
        BadStartText{"BadSecond", "5", "abc", "''abc'' is not a valid integer value", {5, 0}},
        BadStartText{
            "BothBadNamesTheFirst", "x", "y", "''x'' is not a valid integer value", {0, 0}},
        BadStartText{
            "HexSecond", "$FFFFFFFF", "12 ", "''12 '' is not a valid integer value", {-1, 0}}),
    rowName);
