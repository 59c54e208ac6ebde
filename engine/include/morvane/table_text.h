// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

// The captions of the results list's three columns: ratio, term, formula.
inline constexpr std::array<std::string_view, 3> columnCaptions = {"היחס", "הרצף", "נוסחאת החישוב"};

enum class TableFormat {
    TabSeparated, // cells joined by TAB, each line ended by "\n"; no header
    Csv,          // RFC 4180: a header of the captions, quoted fields, CRLF
};

// The rows of a results list as the table tool writes them. A row with fewer
// than three cells (a failed division) is written with empty cells.
std::string tableText(const std::vector<std::vector<std::string>>& rows, TableFormat format);

} // namespace morvane
