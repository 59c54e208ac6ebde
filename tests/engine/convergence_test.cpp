// SPDX-License-Identifier: MIT
#include "morvane/convergence.h"
#include "morvane/row_list.h"
#include "per_kind.h"
#include "row_name.h"
#include "worked_rows.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace morvane;

// Published expansions, to 40 places.
TEST(LimitConstants, AgreeWithPublishedDigits) {
    // Each text carries more decimals than limitText is asked for, so the test can cut it down to
    // whatever limitDecimals is, up to 40.
    constexpr PerKind<const char*> published = {{
        {skPhi, "1.6180339887498948482045868343656381177203"},   // (1 + √5) / 2
        {skRoot2, "2.4142135623730950488016887242096980785696"}, // 1 + √2
        {skRoot3, "2.7320508075688772935274463415058723669428"}, // 1 + √3
        {skRoot4, "2.0000000000000000000000000000000000000000"}, // √4
        {skRoot5, "4.2360679774997896964091736687312762354406"}, // 2 + √5
        {skRoot6, "4.4494897427831780981972840747058913919659"}, // 2 + √6
    }};
    for (TSequenceKind kind : allSequenceKinds) {
        const std::string_view text = limitText(kind);
        // The 2 stands for the one-digit integer part and the point in front of the decimals.
        ASSERT_EQ(text.size(), 2u + limitDecimals) << kindName(kind);
        // The published text is cut, never rounded, so limitText has to hold truncated digits. Cut
        // after four decimals, the skRoot3 row reads 2.7320, where rounding would give 2.7321 and
        // break a digit-by-digit comparison.
        EXPECT_EQ(text, std::string_view(published[kind]).substr(0, text.size())) << kindName(kind);
    }
}

// One ratio text to hold against the limit of its kind. The text is given directly, so a case need
// not be a ratio that a run can produce.
struct DecimalsCase {
    const char* name;
    TSequenceKind kind;
    std::string ratioText;
    // Decimals that match before the first one that differs. For PhiLastRow the limit goes on with
    // 4820 after 6180339887498948 and the text with 500, so the count stops at 16.
    int expected;
};

class CorrectDecimals : public testing::TestWithParam<DecimalsCase> {};

TEST_P(CorrectDecimals, CountsTheLeadingDecimalsThatAgree) {
    EXPECT_EQ(correctDecimals(GetParam().kind, GetParam().ratioText), GetParam().expected);
}

// The count compares digits, not nearness: 1.9999999999999999990 is almost 2 and still scores 0,
// because its integer part differs. The length of the text bounds the result as well, so an exact
// 2 with 19 decimals scores 19.
INSTANTIATE_TEST_SUITE_P(
    RatioTexts, CorrectDecimals,
    testing::Values(DecimalsCase{"PhiLastRow", skPhi, "1.6180339887498948500", 16},
                    DecimalsCase{"PhiFirstRow", skPhi, "1.0000000000000000000", 0},
                    DecimalsCase{"PhiOneDecimal", skPhi, "1.6000000000000000000", 1},
                    DecimalsCase{"Root2OneDecimal", skRoot2, "2.4000000000000000000", 1},
                    DecimalsCase{"Root2NoneAgree", skRoot2, "2.5000000000000000000", 0},
                    DecimalsCase{"Root4AllAgree", skRoot4, "2.0000000000000000000", 19},
                    DecimalsCase{"Root6FourDecimals", skRoot6, "4.4494949494949495000", 4},
                    // Digits agree only from the integer part on.
                    DecimalsCase{"IntegerPartBelow", skRoot4, "1.9999999999999999990", 0},
                    DecimalsCase{"MinusSign", skPhi, "-1.6180339887498948500", 0},
                    DecimalsCase{"LongerIntegerPart", skPhi, "11.6180339887498948500", 0},
                    DecimalsCase{"ExponentForm", skPhi, "9.22337203685478E18", 0},
                    // Any one-character separator, including a two-byte one.
                    DecimalsCase{"CommaSeparator", skPhi, "1,6180339887498948500", 16},
                    DecimalsCase{"TwoByteSeparator", skPhi,
                                 "1\xD9\xAB"
                                 "6180339887498948500",
                                 16}),
    rowName);

// Each kind's series from 0 and 1.
struct SeriesCase {
    // The counts need not rise from row to row: skRoot6 has 2 at row 3 and 1 at row 4, as a closer
    // ratio can still differ from the limit in an earlier digit.
    std::array<int, 4> firstDecimals; // rows 1 to 4
    int lastDecimals;
    SeriesEnd end;
    // The row at which the run stopped. For both endings used in this table it is one past the
    // last point, so skPhi with 92 has 91 points.
    int endRow;
};
constexpr PerKind<SeriesCase> workedSeries = {{
    {skPhi, {{0, 0, 0, 1}, 16, SeriesEnd::NegativeTerm, 92}},
    {skRoot2, {{0, 0, 1, 2}, 16, SeriesEnd::NegativeTerm, 50}},
    {skRoot3, {{0, 0, 0, 1}, 17, SeriesEnd::NegativeTerm, 44}},
    {skRoot4, {{19, 19, 19, 19}, 19, SeriesEnd::NegativeTerm, 63}},
    {skRoot5, {{0, 0, 0, 0}, 15, SeriesEnd::NegativeTerm, 92}},
    {skRoot6, {{0, 0, 2, 1}, 15, SeriesEnd::RowCap, 30}},
}};

// The parameter is the kind alone; the test looks up the expected values in workedSeries, so a new
// kind needs an entry there too.
class WorkedSeries : public testing::TestWithParam<TSequenceKind> {};

// From the start values 0 and 1: the same rows the list gets, numbered as
// the list numbers them, from 1.
TEST_P(WorkedSeries, FromZeroAndOne) {
    const TSequenceKind kind = GetParam();
    const SeriesCase& c = workedSeries[kind];
    const ConvergenceSeries series = convergenceSeries(kind, "0", "1");
    EXPECT_EQ(series.kind, kind);
    const int rows = workedRowCount(kind);
    // This has to be fatal: the checks below index the first four points and call back(), which a
    // shorter or empty series would not allow.
    ASSERT_EQ(series.points.size(), static_cast<std::size_t>(rows));
    for (std::size_t i = 0; i < series.points.size(); ++i)
        EXPECT_EQ(series.points[i].row, static_cast<int>(i) + 1);
    for (std::size_t i = 0; i < c.firstDecimals.size(); ++i)
        EXPECT_EQ(series.points[i].correctDecimals, c.firstDecimals[i]) << "row " << i + 1;
    // Row N of the list holds the term of index N + 1.
    EXPECT_EQ(series.points.back().row, rows);
    // workedRow takes a term index while rows counts list rows, hence the added 1.
    EXPECT_EQ(series.points.back().ratioText, workedRow(kind, rows + 1).ratio);
    EXPECT_EQ(series.points.back().correctDecimals, c.lastDecimals);
    EXPECT_EQ(series.end, c.end);
    EXPECT_EQ(series.endRow, c.endRow);
    // A negative term or the row cap is an ordinary end of a run, so it leaves no message.
    EXPECT_EQ(series.message, "");
}

INSTANTIATE_TEST_SUITE_P(Kinds, WorkedSeries, testing::ValuesIn(allSequenceKinds),
                         [](const testing::TestParamInfo<TSequenceKind>& info) {
                             // GoogleTest builds the test's name from this string, so each kind's
                             // name must be unique and made of letters, digits and underscores.
                             return std::string(kindName(info.param));
                         });

// Checks the three ends other than the row cap, with start values chosen so that some runs stop
// before they have a single point.
TEST(ConvergenceSeriesEnd, FailuresSayWhereAndWhy) {
    const struct {
        TSequenceKind kind;
        const char* first;
        const char* second;
        // Points gathered before the end. From -1 and 1, skPhi gets one point and then fails on
        // row 2, so the failing row itself adds no point.
        std::size_t points;
        SeriesEnd end;
        // Zero when a start value cannot be converted, since the run then never reaches a first
        // row.
        int endRow;
        // Stored without a closing full stop. The doubled apostrophes belong to the expected text,
        // so an empty input shows as four in a row.
        std::string message;
    } cases[] = {
        {skPhi, "1", "0", 0, SeriesEnd::DivisionError, 1, "Floating point division by zero"},
        {skPhi, "-1", "1", 1, SeriesEnd::DivisionError, 2, "Floating point division by zero"},
        {skRoot4, "0", "0", 0, SeriesEnd::DivisionError, 1, "Invalid floating point operation"},
        {skPhi, "", "1", 0, SeriesEnd::ConvertError, 0, "'''' is not a valid integer value"},
        {skRoot2, "1", "12a", 0, SeriesEnd::ConvertError, 0,
         "''12a'' is not a valid integer value"},
        {skPhi, "-5", "1", 0, SeriesEnd::NegativeTerm, 1, ""},
        {skRoot6, "0", "2", 28, SeriesEnd::NegativeTerm, 29, ""},
    };
    for (const auto& c : cases) {
        const ConvergenceSeries series = convergenceSeries(c.kind, c.first, c.second);
        EXPECT_EQ(series.points.size(), c.points) << c.first << ", " << c.second;
        EXPECT_EQ(series.end, c.end) << c.first << ", " << c.second;
        EXPECT_EQ(series.endRow, c.endRow) << c.first << ", " << c.second;
        EXPECT_EQ(series.message, c.message) << c.first << ", " << c.second;
        // reportText adds the full stop only to a message that exists; an end without one must
        // give an empty text, not a lone ".".
        EXPECT_EQ(series.reportText(), c.message.empty() ? "" : c.message + ".");
    }
}

// The series numbers its rows as the list does: point N shows the ratio of
// the list's row N, and the end is the row the run failed on (the list's
// last) or removed (the one after the list's last).
TEST(ConvergenceSeriesRows, AreTheListsRows) {
    // Between them these runs reach a negative term (skRoot2), the row cap (skRoot6) and a
    // division error (skPhi from -1 and 1), so both ways of numbering the end are exercised.
    const struct {
        TSequenceKind kind;
        const char* first;
        const char* second;
    } runs[] = {{skRoot2, "0", "1"}, {skPhi, "7", "1"}, {skRoot6, "0", "1"}, {skPhi, "-1", "1"}};
    for (const auto& run : runs) {
        RowList list;
        RunSequence(run.kind, run.first, run.second, list);
        const ConvergenceSeries series = convergenceSeries(run.kind, run.first, run.second);
        for (const ConvergencePoint& point : series.points) {
            // The two bounds are fatal because the row, less 1, is used as an unchecked index into
            // the list just below.
            ASSERT_GE(point.row, 1);
            ASSERT_LE(point.row, list.count());
            EXPECT_EQ(point.ratioText, list.rows()[std::size_t(point.row) - 1].front())
                << kindName(run.kind) << " row " << point.row;
        }
        // From -1 and 1 the failing row stays in the list, so two rows give an end of 2. For
        // skRoot2 from 0 and 1 the negative row is gone, so 49 rows give an end of 50.
        const int expectedEnd =
            series.end == SeriesEnd::DivisionError ? list.count() : list.count() + 1;
        EXPECT_EQ(series.endRow, expectedEnd) << kindName(run.kind) << " from " << run.first;
    }
}

TEST(ConvergenceSeriesEnd, LeavesTheWindowsTermStoreAlone) {
    // AV is shared global state, so it is filled with known values first; a series that used it as
    // working storage would change them.
    AV = {4, 5, 9};
    convergenceSeries(skRoot2, "0", "1");
    EXPECT_EQ(AV, (std::vector<std::int64_t>{4, 5, 9}));
}

// The separator must change the text only: the last skPhi point keeps the 16 correct decimals it
// has with a full stop.
TEST(ConvergenceSeriesEnd, RatioTextsCarryTheSeparator) {
    const ConvergenceSeries series = convergenceSeries(skPhi, "0", "1", u',');
    EXPECT_EQ(series.points.back().ratioText, "1,6180339887498948500");
    EXPECT_EQ(series.points.back().correctDecimals, 16);
}
