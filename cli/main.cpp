// SPDX-License-Identifier: MIT
// morvane-table: prints the rows of one sequence run, as the window lists them.
#include "morvane/convergence.h"
#include "morvane/number_text.h"
#include "morvane/row_list.h"
#include "morvane/sequence.h"

#include <clocale>
#include <cstdio>
#include <iostream>
#include <langinfo.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view usageText =
    "Usage: morvane-table [--decimal-separator=C] [--csv | --convergence] KIND FIRST SECOND\n"
    "Print the rows of one sequence run: ratio, term and formula, TAB-separated.\n"
    "\n"
    "KIND is one of phi, root2, root3, root4, root5, root6. FIRST and SECOND are\n"
    "the start values, taken exactly as given (decimal, or hexadecimal with $, x\n"
    "or 0x). Options go before KIND; -- ends them.\n"
    "\n"
    "  --decimal-separator=C  the ratio's decimal separator, one character\n"
    "                         (default: the locale's, or \".\")\n"
    "  --csv                  RFC 4180 CSV with a header row\n"
    "  --convergence          per row: k, the ratio, and how many of its decimals\n"
    "                         agree with the limit's exact expansion (0 to 19)\n"
    "  --help                 show this help and exit\n"
    "  --version              show the version and exit\n"
    "\n"
    "Exit status: 0 on success, 1 when the run fails (the rows it made are\n"
    "printed, the error goes to standard error), 2 on a bad command line.\n";

struct Options {
    std::optional<std::string> separator;
    bool csv = false;
    bool convergence = false;
    morvane::TSequenceKind kind = morvane::skPhi;
    std::string first;
    std::string second;
};

[[noreturn]] void usageError(std::string_view problem) {
    std::cerr << "morvane-table: " << problem << "\n"
              << usageText.substr(0, usageText.find('\n') + 1)
              << "Try 'morvane-table --help' for more information.\n";
    std::exit(2);
}

// Invalid bytes become U+FFFD, so every text we echo back is valid UTF-8.
std::string validUtf8(std::string_view text) {
    std::string out;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = byte(i);
        std::size_t length = lead < 0x80                   ? 1
                             : lead >= 0xC2 && lead < 0xE0 ? 2
                             : lead >= 0xE0 && lead < 0xF0 ? 3
                             : lead >= 0xF0 && lead < 0xF5 ? 4
                                                           : 0;
        bool valid = length != 0 && i + length <= text.size();
        for (std::size_t j = 1; valid && j < length; ++j)
            valid = (byte(i + j) & 0xC0) == 0x80;
        if (valid && length >= 3) {
            // Reject overlong forms, surrogates and code points above U+10FFFF.
            const unsigned second = byte(i + 1);
            valid = !(lead == 0xE0 && second < 0xA0) && !(lead == 0xED && second >= 0xA0) &&
                    !(lead == 0xF0 && second < 0x90) && !(lead == 0xF4 && second >= 0x90);
        }
        if (valid) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            out += "\xEF\xBF\xBD";
            ++i;
        }
    }
    return out;
}

Options parseArguments(const std::vector<std::string_view>& args) {
    Options options;
    std::size_t i = 0;
    for (; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--") {
            ++i;
            break;
        }
        if (arg == "--help") {
            std::cout << usageText;
            std::exit(0);
        }
        if (arg == "--version") {
            std::cout << "morvane-table 1.0.0.0\n";
            std::exit(0);
        }
        if (arg == "--csv") {
            options.csv = true;
        } else if (arg == "--convergence") {
            options.convergence = true;
        } else if (arg.starts_with("--decimal-separator=")) {
            options.separator = std::string(arg.substr(arg.find('=') + 1));
        } else if (arg == "--decimal-separator") {
            if (++i == args.size())
                usageError("option '--decimal-separator' needs a character");
            options.separator = std::string(args[i]);
        } else if (arg.size() > 1 && arg[0] == '-') {
            usageError("unknown option '" + validUtf8(arg) + "'");
        } else {
            break;
        }
    }
    if (options.separator) {
        const std::string& c = *options.separator;
        if (c != "." && morvane::decimalSeparatorFromUtf8(c) == u'.')
            usageError("the decimal separator must be exactly one character");
    }
    if (options.csv && options.convergence)
        usageError("--csv and --convergence do not go together");
    if (args.size() - i != 3)
        usageError("expected KIND FIRST SECOND");
    const auto kind = morvane::kindFromName(args[i]);
    if (!kind)
        usageError("unknown kind '" + validUtf8(args[i]) +
                   "' (phi, root2, root3, root4, root5 or root6)");
    options.kind = *kind;
    options.first = validUtf8(args[i + 1]);
    options.second = validUtf8(args[i + 2]);
    return options;
}

// The locale's decimal symbol (LC_ALL, LC_NUMERIC, LANG), by the one-character rule.
char16_t localeSeparator() {
    if (std::setlocale(LC_NUMERIC, "") == nullptr)
        return u'.';
    return morvane::decimalSeparatorFromUtf8(nl_langinfo(RADIXCHAR));
}

std::string csvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

void printRows(const morvane::RowList& list, bool csv) {
    const char* fieldSeparator = csv ? "," : "\t";
    const char* lineEnd = csv ? "\r\n" : "\n";
    std::string out;
    if (csv)
        out += "היחס,הרצף,נוסחאת החישוב\r\n";
    for (const auto& row : list.rows()) {
        for (std::size_t cell = 0; cell < 3; ++cell) {
            if (cell > 0)
                out += fieldSeparator;
            const std::string text = cell < row.size() ? row[cell] : std::string();
            out += csv ? csvField(text) : text;
        }
        out += lineEnd;
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fflush(stdout);
}

void printConvergence(const morvane::ConvergenceSeries& series) {
    std::string out;
    for (const morvane::ConvergencePoint& point : series.points)
        out += std::to_string(point.k) + '\t' + point.ratioText + '\t' +
               std::to_string(point.correctDecimals) + '\n';
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fflush(stdout);
}

int runConvergence(const Options& options, char16_t separator) {
    const morvane::ConvergenceSeries series =
        morvane::convergenceSeries(options.kind, options.first, options.second, separator);
    printConvergence(series);
    if (!series.message.empty()) {
        std::cerr << morvane::errorReportText(series.message) << '\n';
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const Options options = parseArguments(args);
    const char16_t separator = options.separator
                                   ? morvane::decimalSeparatorFromUtf8(*options.separator)
                                   : localeSeparator();
    if (options.convergence)
        return runConvergence(options, separator);
    morvane::RowList list;
    const auto error =
        morvane::RunSequence(options.kind, options.first, options.second, list, separator);
    printRows(list, options.csv);
    if (error) {
        std::cerr << morvane::errorReportText(error->message) << '\n';
        return 1;
    }
    return 0;
}
