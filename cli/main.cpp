// SPDX-License-Identifier: MIT
// morvane-table: prints the rows of one sequence run, as the window lists them.
#include "morvane/convergence.h"
#include "morvane/decimal_separator.h"
#include "morvane/number_text.h"
#include "morvane/ratio_text.h"
#include "morvane/row_list.h"
#include "morvane/sequence.h"
#include "morvane/sequence_kinds.h"
#include "morvane/table_text.h"
#include "morvane/utf8.h"
#include "morvane/version.h"
#include "system_io.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The kinds' names in their order, ", " between them and lastSeparator
// before the last.
std::string kindNames(std::string_view lastSeparator) {
    std::string names;
    // The first name gets no separator because the string is still empty; the last is recognised
    // by its kind. Three names a, b, c with " or " give "a, b or c".
    for (const morvane::SequenceKindFacts& facts : morvane::sequenceKinds) {
        if (!names.empty())
            names += facts.kind == morvane::sequenceKinds.back().kind ? lastSeparator : ", ";
        names += facts.name;
    }
    return names;
}

// Built once, at the first call, and shared afterwards. Its first line has to remain the one-line
// synopsis, since usageError prints the text up to the first newline.
const std::string& usageText() {
    static const std::string text =
        "Usage: morvane-table [--decimal-separator=C] [--csv | --convergence] KIND FIRST SECOND\n"
        "Print the rows of one sequence run: ratio, term and formula, TAB-separated.\n"
        "\n"
        "KIND is one of " +
        kindNames(", ") +
        ". FIRST and SECOND are\n"
        "the start values, taken exactly as given (decimal, or hexadecimal with $, x\n"
        "or 0x). Options go before KIND; -- ends them.\n"
        "\n"
        "  --decimal-separator=C  the ratio's decimal separator (also written\n"
        "                         --decimal-separator C), one visible character other\n"
        "                         than a digit, + or - (default: the decimal point of\n"
        "                         the numeric locale when it is installed and that is\n"
        "                         one character, else \".\")\n"
        "  --csv                  RFC 4180 CSV with a header row\n"
        "  --convergence          per row: its number in the list (from 1), the ratio,\n"
        "                         and how many of its decimals agree with the limit's\n"
        "                         exact expansion (0 to " +
        std::to_string(morvane::ratioDecimals) +
        ")\n"
        "  --help                 show this help and exit\n"
        "  --version              show the version and exit\n"
        "\n"
        "A run ends before the first negative new term, at the kind's row cap, or at\n"
        "a division by zero (its row left empty, then exit status 1).\n"
        "\n"
        "Exit status: 0 on success, 1 when the run fails (the rows it made are\n"
        "printed, the error goes to standard error), 2 on a bad command line, 3 when\n"
        "the output cannot be written (a full disk, a closed standard output, or a\n"
        "pipe whose reader has gone while SIGPIPE is ignored; with SIGPIPE's default\n"
        "action that pipe ends the tool by the signal).\n";
    return text;
}

struct Options {
    // Stays empty unless the option is given; main then takes the environment's separator.
    std::optional<char32_t> separator;
    bool csv = false;
    bool convergence = false;
    morvane::TSequenceKind kind = morvane::skPhi;
    std::string first;
    std::string second;
};

// Standard error shows an argument's control characters as the window's
// message box does (morvane::visibleControls): on a terminal they would act
// or split the line.
[[noreturn]] void usageError(std::string_view problem) {
    // Only the problem goes through visibleControls: the newlines added after it are meant to act
    // as line breaks.
    morvane::tool::writeStandardError("morvane-table: " + morvane::visibleControls(problem) + "\n" +
                                      usageText().substr(0, usageText().find('\n') + 1) +
                                      "Try 'morvane-table --help' for more information.\n");
    std::exit(2);
}

// Standard output, every write checked: the first failure ends the program
// with one line on standard error and status 3.
[[noreturn]] void writeError(int error) {
    morvane::tool::writeStandardError(
        "morvane-table: write error: " + std::string(std::strerror(error)) + "\n");
    std::exit(3);
}

// Returns only if the write succeeded, so callers need no check of their own. A success here may
// still be sitting in a buffer, which is why finishOut has to follow the last call.
void writeOut(std::string_view text) {
    if (!morvane::tool::writeStandardOutput(text))
        writeError(errno);
}

// Flushes and closes standard output, so that a failure of the last write
// is seen too.
void finishOut() {
    if (!morvane::tool::closeStandardOutput())
        writeError(errno);
}

// Reads options up to the first argument that is not one, then requires exactly three more.
// Because the loop stops at KIND, a start value such as -5 is never taken for an option. A bad
// command line does not return from here but exits with status 2.
Options parseArguments(const std::vector<std::string>& args) {
    Options options;
    std::size_t i = 0;
    for (; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--") {
            // Steps past the "--" itself, so that i stands at KIND as it does after the other way
            // out of the loop.
            ++i;
            break;
        }
        // Acts as soon as it is reached: "--help --bogus" prints the help, while "--bogus --help"
        // is an error.
        if (arg == "--help" || arg == "--version") {
            if (arg == "--help")
                writeOut(usageText());
            else
                writeOut("morvane-table " + std::string(morvane::version) + "\n");
            // Closing before the exit lets a failed last write end with status 3 instead of 0.
            finishOut();
            std::exit(0);
        }
        if (arg == "--csv") {
            options.csv = true;
        } else if (arg == "--convergence") {
            options.convergence = true;
        } else if (arg.starts_with("--decimal-separator")) {
            // The prefix test also lets through longer words such as "--decimal-separatorX", which
            // the second branch refuses. The form with "=" takes everything after the first one,
            // so "--decimal-separator==" gives "=". The separate form uses up the next argument,
            // whatever it looks like.
            std::string_view value;
            if (arg.starts_with("--decimal-separator="))
                value = arg.substr(arg.find('=') + 1);
            else if (arg != "--decimal-separator")
                usageError("unknown option '" + morvane::validUtf8(arg) + "'");
            else if (++i == args.size())
                usageError("option '--decimal-separator' needs a character");
            else
                value = args[i];
            // When the option is repeated, the last one counts, but each has to be valid.
            options.separator = morvane::separatorCharacter(value);
            if (!options.separator)
                usageError("the decimal separator must be one visible character other than a "
                           "digit, '+' or '-'");
        } else if (arg.size() > 1 && arg[0] == '-') {
            // A lone "-" does not come here: it ends the options and is taken as KIND.
            usageError("unknown option '" + morvane::validUtf8(arg) + "'");
        } else {
            break;
        }
    }
    // Checked after the loop, so the order of the two options does not matter.
    if (options.csv && options.convergence)
        usageError("--csv and --convergence do not go together");
    // i never passes args.size(), so the unsigned subtraction cannot wrap: with "--csv" alone it
    // is 1 - 1 = 0, and the call is refused.
    if (args.size() - i != 3)
        usageError("expected KIND FIRST SECOND");
    const auto kind = morvane::kindFromName(args[i]);
    if (!kind)
        usageError("unknown kind '" + morvane::validUtf8(args[i]) + "' (" + kindNames(" or ") +
                   ")");
    options.kind = *kind;
    // The start values stay text; whether they are numbers is not checked here.
    options.first = morvane::validUtf8(args[i + 1]);
    options.second = morvane::validUtf8(args[i + 2]);
    return options;
}

// Returns the exit status: 1 if the series carries an error report, otherwise 0.
int runConvergence(const Options& options, char32_t separator) {
    const morvane::ConvergenceSeries series =
        morvane::convergenceSeries(options.kind, options.first, options.second, separator);
    std::string out;
    for (const morvane::ConvergencePoint& point : series.points)
        out += std::to_string(point.row) + '\t' + point.ratioText + '\t' +
               std::to_string(point.correctDecimals) + '\n';
    // The points go out before the report is looked at, so those of a failed run are still
    // printed. If this output fails, the tool ends with status 3 and the report is not shown.
    writeOut(out);
    finishOut();
    if (const std::string report = series.reportText(); !report.empty()) {
        morvane::tool::writeStandardError(morvane::visibleControls(report) + '\n');
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string> args = morvane::tool::commandArguments(argc, argv);
    const Options options = parseArguments(args);
    // value_or evaluates its argument first, so the environment is asked even when the option was
    // given.
    const char32_t separator = options.separator.value_or(morvane::environmentDecimalSeparator());
    if (options.convergence)
        return runConvergence(options, separator);
    morvane::RowList list;
    // The run fills the list as it goes and returns its error, if there is one; the rows are
    // printed either way.
    const auto error =
        morvane::RunSequence(options.kind, options.first, options.second, list, separator);
    writeOut(morvane::tableText(list.rows(), options.csv ? morvane::TableFormat::Csv
                                                         : morvane::TableFormat::TabSeparated));
    finishOut();
    // Reported only once standard output is closed, so a write failure takes precedence over
    // status 1.
    if (error) {
        morvane::tool::writeStandardError(morvane::visibleControls(error->reportText()) + '\n');
        return 1;
    }
    return 0;
}
