// SPDX-License-Identifier: MIT
#include "morvane/table_text.h"

#include <gtest/gtest.h>

using morvane::TableFormat;
using morvane::tableText;

namespace {

// Four rows, which both format tests share: a field with a comma, a row without cells, plain
// fields, and a row whose cells hold a quote, a carriage return and a line feed in turn.
std::vector<std::vector<std::string>> rows() {
    return {
        {"2,5000000000000000000", "5", "2+2+1"}, // a comma separator must be quoted in CSV
        {},                                      // a failed division
        {"1.0000000000000000000", "-1", "1+-1"},
        {"1\"0", "a\rb", "c\nd"},
    };
}

TEST(TableText, TabSeparatedAsTheToolPrints) {
    // Nothing is quoted here, and the row without cells still gives two tabs, one between each
    // pair of its three columns.
    EXPECT_EQ(tableText(rows(), TableFormat::TabSeparated), "2,5000000000000000000\t5\t2+2+1\n"
                                                            "\t\t\n"
                                                            "1.0000000000000000000\t-1\t1+-1\n"
                                                            "1\"0\ta\rb\tc\nd\n");
    EXPECT_EQ(tableText({}, TableFormat::TabSeparated), "");
}

TEST(TableText, CsvWithCaptionsQuotedFieldsCrlf) {
    // Fields are quoted one by one: 1"0 becomes "1""0" with its inner quote doubled, while 2+2+1
    // stays bare.
    EXPECT_EQ(tableText(rows(), TableFormat::Csv), "היחס,הרצף,נוסחאת החישוב\r\n"
                                                   "\"2,5000000000000000000\",5,2+2+1\r\n"
                                                   ",,\r\n"
                                                   "1.0000000000000000000,-1,1+-1\r\n"
                                                   "\"1\"\"0\",\"a\rb\",\"c\nd\"\r\n");
    // The captions are written even when there are no rows.
    EXPECT_EQ(tableText({}, TableFormat::Csv), "היחס,הרצף,נוסחאת החישוב\r\n");
}

} // namespace
