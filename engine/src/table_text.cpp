// SPDX-License-Identifier: MIT
#include "morvane/table_text.h"

namespace morvane {

namespace {

// Renders rows as CSV or tab-separated text. One lambda writes every line, captions included, and
// sends CSV cells through this quoting step, while tab-separated cells go out unchanged.
void appendCsvField(std::string& out, std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += text;
        return;
    }
    out += '"';
    for (char c : text) {
        // A quote inside a quoted field is doubled: a"b becomes "a""b".
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

} // namespace

std::string tableText(const std::vector<std::vector<std::string>>& rows, TableFormat format) {
    const bool csv = format == TableFormat::Csv;
    const char fieldSeparator = csv ? ',' : '\t';
    const std::string_view lineEnd = csv ? "\r\n" : "\n";
    std::string out;
    const auto appendLine = [&](const auto& cells) {
        for (std::size_t cell = 0; cell < columnCaptions.size(); ++cell) {
            if (cell > 0)
                out += fieldSeparator;
            // The captions fix the column count: a row without cells still yields its separators
            // (",," in CSV), and cells beyond the captions are dropped.
            const std::string_view text = cell < cells.size() ? std::string_view(cells[cell]) : "";
            if (csv)
                appendCsvField(out, text);
            else
                out += text;
        }
        out += lineEnd;
    };
    if (csv)
        appendLine(columnCaptions);
    for (const auto& row : rows)
        appendLine(row);
    return out;
}

} // namespace morvane
