// SPDX-License-Identifier: MIT
// The table tool end to end: arguments in, stdout, stderr and exit status out.
#include "failing_close.h"
#include "morvane/sequence_kinds.h"
#include "morvane/version.h"
#include "worked_rows.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Outcome {
    std::string out;
    std::string err;
    int status = -1; // the exit status, or -1
    int signal = 0;  // the signal that ended the tool, or 0
};

// Where the tool's standard output goes.
enum class Stdout : std::uint8_t {
    Captured,
    Full,              // /dev/full
    Closed,            // no descriptor 1 at all
    BrokenPipe,        // a pipe whose reader is gone, SIGPIPE ignored
    BrokenPipeDefault, // the same with SIGPIPE's default action
    CloseFails,        // captured, but close(1) fails with EIO (as on NFS or FUSE)
};

// The tool, after the words of MORVANE_CROSS_RUNNER where that is set: the
// cross checks run a tool built for another CPU under its emulator (or the
// sysroot's loader) that way.
std::vector<std::string> toolCommand() {
    const char* runner = std::getenv("MORVANE_CROSS_RUNNER");
    std::istringstream words(runner ? runner : "");
    std::vector<std::string> command;
    for (std::string word; words >> word;)
        command.push_back(word);
    command.emplace_back(MORVANE_TABLE_PATH);
    return command;
}

Outcome runTool(const std::vector<std::string>& args, const std::vector<std::string>& env = {},
                Stdout where = Stdout::Captured) {
    int outPipe[2];
    int errPipe[2];
    if (pipe(outPipe) != 0 || pipe(errPipe) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    switch (where) {
    case Stdout::Captured:
    case Stdout::CloseFails:
        posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
        break;
    case Stdout::Full:
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
        break;
    case Stdout::Closed:
        posix_spawn_file_actions_addclose(&actions, 1);
        break;
    case Stdout::BrokenPipe:
    case Stdout::BrokenPipeDefault:
        // The reading end is closed below, before the tool starts.
        posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
        break;
    }
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
    posix_spawn_file_actions_addclose(&actions, outPipe[0]);
    posix_spawn_file_actions_addclose(&actions, errPipe[0]);
    const bool broken = where == Stdout::BrokenPipe || where == Stdout::BrokenPipeDefault;
    if (broken) {
        close(outPipe[0]);
        outPipe[0] = -1;
    }
    // An ignored signal stays ignored in the new program; the attribute
    // below restores the default where wanted.
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction previous = {};
    sigaction(SIGPIPE, &ignore, &previous);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    if (where != Stdout::BrokenPipe)
        sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    std::vector<std::string> argStrings = toolCommand();
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    argv.reserve(argStrings.size() + 1);
    for (auto& a : argStrings)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envStrings = env;
    if (env.empty())
        for (char** e = environ; *e != nullptr; ++e)
            envStrings.emplace_back(*e);
    std::vector<char*> envp;
    envp.reserve(envStrings.size() + 1);
    for (auto& e : envStrings)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    pid_t pid = 0;
    int spawned = 0;
    if (where == Stdout::CloseFails) {
        // posix_spawn has no step that installs a filter: fork and exec.
        pid = fork();
        if (pid == 0) {
            if (dup2(outPipe[1], 1) < 0 || dup2(errPipe[1], 2) < 0 ||
                !failing_close::failCloseOfStdout())
                _exit(126);
            close(outPipe[0]);
            close(errPipe[0]);
            execve(argv[0], argv.data(), envp.data());
            _exit(127);
        }
        spawned = pid < 0 ? errno : 0;
    } else {
        spawned = posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), envp.data());
    }
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    sigaction(SIGPIPE, &previous, nullptr);
    close(outPipe[1]);
    close(errPipe[1]);
    Outcome outcome;
    pollfd fds[] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    std::string* sinks[] = {&outcome.out, &outcome.err};
    int open = broken ? 1 : 2;
    while (spawned == 0 && open > 0 && poll(fds, 2, 10000) > 0) {
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0)
                continue;
            char buffer[4096];
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(n));
            } else {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    for (auto& fd : fds)
        if (fd.fd >= 0)
            close(fd.fd);
    int status = 0;
    if (spawned == 0 && waitpid(pid, &status, 0) == pid) {
        if (WIFEXITED(status))
            outcome.status = WEXITSTATUS(status);
        else if (WIFSIGNALED(status))
            outcome.signal = WTERMSIG(status);
    }
    return outcome;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        result.push_back(line);
    return result;
}

// Line n of a text, counted from the end for a negative n (-1 is the last),
// or a note that there is none: a short output fails the check, not the
// whole test program.
std::string line(const std::string& text, int n) {
    const std::vector<std::string> all = lines(text);
    const long index = n < 0 ? static_cast<long>(all.size()) + n : n;
    if (index < 0 || index >= static_cast<long>(all.size()))
        return "<no line " + std::to_string(n) + " in " + std::to_string(all.size()) + " lines>";
    return all[static_cast<std::size_t>(index)];
}

// The kinds' names as the tool lists them: the engine's table in its order,
// the last one after "or".
std::string kindList() {
    std::string names;
    for (const morvane::SequenceKindFacts& facts : morvane::sequenceKinds) {
        if (!names.empty())
            names += facts.kind == morvane::sequenceKinds.back().kind ? " or " : ", ";
        names += facts.name;
    }
    return names;
}

} // namespace

TEST(TableTool, PrintsTheRowsTabSeparated) {
    const Outcome o = runTool({"phi", "0", "1"});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "");
    const auto rows = lines(o.out);
    ASSERT_EQ(rows.size(), 91u);
    EXPECT_EQ(rows.front(), "1.0000000000000000000\t1\t1+0");
    EXPECT_EQ(rows.back(), "1.6180339887498948500\t7540113804746346429\t"
                           "4660046610375530309+2880067194370816120");
}

// Every kind of the engine's table runs by its name, and prints the list's
// rows from 0 and 1: as many as the list holds, each worked row in its place.
TEST(TableTool, EveryKindRunsByItsName) {
    for (const morvane::SequenceKindFacts& facts : morvane::sequenceKinds) {
        const std::string name(facts.name);
        const Outcome o = runTool({name, "0", "1"});
        EXPECT_EQ(o.status, 0) << name;
        EXPECT_EQ(o.err, "") << name;
        const std::vector<std::string> rows = lines(o.out);
        ASSERT_EQ(rows.size(), std::size_t(workedRowCount(facts.kind))) << name;
        for (const WorkedRow& worked : workedRows) {
            if (worked.kind != facts.kind)
                continue;
            const std::string row =
                std::string(worked.ratio) + '\t' + worked.term + '\t' + worked.formula;
            EXPECT_EQ(rows[std::size_t(worked.k - 2)], row) << name << " k=" << worked.k;
        }
    }
}

TEST(TableTool, StartTextsAfterTheKindAreNeverOptions) {
    const Outcome negative = runTool({"phi", "-5", "1"});
    EXPECT_EQ(negative.status, 0);
    EXPECT_EQ(negative.out, "");
    const Outcome spaced = runTool({"--", "root2", "-$10", " 17"});
    EXPECT_EQ(spaced.status, 0);
    EXPECT_EQ(line(spaced.out, 0), "1.0588235294117647100\t18\t17+17+-16");
}

TEST(TableTool, FailedRunPrintsItsRowsThenTheReport) {
    const struct {
        std::vector<std::string> args;
        std::string out;
        std::string err;
    } cases[] = {
        {{"phi", "1", "0"}, "\t\t\n", "Floating point division by zero.\n"},
        {{"phi", "-1", "1"},
         "0.0000000000000000000\t0\t1+-1\n\t\t\n",
         "Floating point division by zero.\n"},
        {{"root4", "0", "0"}, "\t\t\n", "Invalid floating point operation.\n"},
        {{"phi", "", "1"}, "", "'''' is not a valid integer value.\n"},
        {{"phi", "12a", "x"}, "", "''12a'' is not a valid integer value.\n"},
        {{"phi", "\xff", "1"}, "", "''\xEF\xBF\xBD'' is not a valid integer value.\n"},
        // Overlong forms and the leads C0 and C1, which start only overlong
        // ones: a U+FFFD for each byte.
        {{"phi", "\xC0\xAF", "1"},
         "",
         "''\xEF\xBF\xBD\xEF\xBF\xBD'' is not a valid integer value.\n"},
        {{"phi", "\xC1\xBF", "1"},
         "",
         "''\xEF\xBF\xBD\xEF\xBF\xBD'' is not a valid integer value.\n"},
        {{"phi", "1\xE0\x80\xAF", "1"},
         "",
         "''1\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD'' is not a valid integer value.\n"},
        {{"phi", "\xF0\x80\x80\xB1", "1"},
         "",
         "''\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD'' is not a valid integer "
         "value.\n"},
        // Control characters as the window's box shows them, on one line: an
        // escape sequence that would clear the terminal, a line break, DEL,
        // and a C1 control (a CSI of its own) as U+FFFD.
        {{"phi", "\x1b[2J\r\n1\x7f", "1"},
         "",
         "''\u241B[2J\u240D\u240A1\u2421'' is not a valid integer value.\n"},
        {{"--convergence", "root2", "1",
          "\t\xC2\x9B"
          "2J"},
         "",
         "''\u2409\uFFFD2J'' is not a valid integer value.\n"},
    };
    for (const auto& c : cases) {
        const Outcome o = runTool(c.args);
        EXPECT_EQ(o.status, 1) << testing::PrintToString(c.args);
        EXPECT_EQ(o.out, c.out) << testing::PrintToString(c.args);
        EXPECT_EQ(o.err, c.err) << testing::PrintToString(c.args);
    }
}

TEST(TableTool, DecimalSeparator) {
    const Outcome comma = runTool({"--decimal-separator=,", "phi", "0", "1"});
    EXPECT_EQ(line(comma.out, 3), "1,6666666666666666700\t5\t3+2");
    const Outcome arabic = runTool({"--decimal-separator", "\u066B", "root2", "0", "1"});
    EXPECT_EQ(line(arabic.out, 1), "2\u066B5000000000000000000\t5\t2+2+1");

    const Outcome german = runTool({"phi", "0", "1"}, {"LC_ALL=de_DE.UTF-8"});
    EXPECT_EQ(line(german.out, 3), "1,6666666666666666700\t5\t3+2");
    const Outcome numeric = runTool({"phi", "0", "1"}, {"LANG=C.UTF-8", "LC_NUMERIC=de_DE.UTF-8"});
    EXPECT_EQ(line(numeric.out, 3), "1,6666666666666666700\t5\t3+2");
    const Outcome plain = runTool({"phi", "0", "1"}, {"LANG=C.UTF-8"});
    EXPECT_EQ(line(plain.out, 3), "1.6666666666666666700\t5\t3+2");
    const Outcome unknown = runTool({"phi", "0", "1"}, {"LC_ALL=xx_YY.UTF-8"});
    EXPECT_EQ(line(unknown.out, 3), "1.6666666666666666700\t5\t3+2");
}

// One character of any plane; nothing that breaks a line or a cell, reads as
// part of the number, or cannot be seen. An accepted one goes into every form
// of the ratio: above 10^-2, below it (a run from 1000 and -995), and in
// --convergence, which counts the decimals after it.
TEST(TableTool, DecimalSeparatorOption) {
    const struct {
        const char* option;
        const char* ratio; // of 5 over 3, or nullptr when refused
    } cases[] = {
        {".", "1.6666666666666666700"},
        {",", "1,6666666666666666700"},
        {"\u066B", "1\u066B6666666666666666700"},
        {"\u0E3F", "1\u0E3F6666666666666666700"}, // Thai baht, three bytes below U+1000
        {"\u2396", "1\u23966666666666666666700"},
        {"\U0001F600", "1\U0001F6006666666666666666700"}, // an emoji, four bytes
        {"\u066A", "1\u066A6666666666666666700"},         // Arabic percent, after the Arabic nine
        {"", nullptr},
        {"ab", nullptr},
        {"\t", nullptr},
        {"\n", nullptr},
        {"\r", nullptr},
        {"\x7f", nullptr},
        {"\u0085", nullptr},
        {"7", nullptr},
        {"+", nullptr},
        {"-", nullptr},
        {"\u200E", nullptr},       // left-to-right mark
        {"\u200F", nullptr},       // right-to-left mark
        {"\uFEFF", nullptr},       // zero-width no-break space
        {"\u0301", nullptr},       // combining acute accent
        {"\u00AD", nullptr},       // soft hyphen, a format character of width one
        {"\u0600", nullptr},       // Arabic number sign, the same
        {"\u2028", nullptr},       // line separator
        {"\u0660", nullptr},       // Arabic-Indic zero
        {"\u0669", nullptr},       // Arabic-Indic nine
        {"\u06F0", nullptr},       // extended Arabic-Indic zero
        {"\u0966", nullptr},       // Devanagari zero
        {"\uFF19", nullptr},       // fullwidth nine
        {"\U0001D7FF", nullptr},   // mathematical monospace nine, the last of its run
        {"\U0001FBF9", nullptr},   // segmented nine, the last decimal digit
        {"\xC3", nullptr},         // cut short
        {"\xED\xA0\x80", nullptr}, // a surrogate
        {"\xC3\xC3", nullptr},     // a lead byte where a continuation byte belongs
        // Blanks, though the C library gives them a width.
        {" ", nullptr},
        {"\u00A0", nullptr}, // no-break space
        {"\u1680", nullptr}, // ogham space mark
        {"\u2000", nullptr}, // en quad, the first of the spaces of set widths
        {"\u2003", nullptr}, // em space
        {"\u200A", nullptr}, // hair space, the last of them
        {"\u202F", nullptr}, // narrow no-break space
        {"\u205F", nullptr}, // medium mathematical space
        {"\u3000", nullptr}, // ideographic space
        {"\u2800", nullptr}, // braille pattern blank
        {"\u115F", nullptr}, // Hangul choseong filler
        {"\u3164", nullptr}, // Hangul filler
        {"\uFFA0", nullptr}, // halfwidth Hangul filler
    };
    for (const auto& c : cases) {
        const Outcome o =
            runTool({std::string("--decimal-separator=") + c.option, "phi", "0", "1"});
        if (c.ratio) {
            EXPECT_EQ(o.status, 0) << c.option;
            EXPECT_EQ(line(o.out, 3), std::string(c.ratio) + "\t5\t3+2") << c.option;
            const std::string separator = c.option;
            const Outcome small =
                runTool({"--decimal-separator=" + separator, "phi", "1000", "-995"});
            EXPECT_EQ(line(small.out, 0), "-0" + separator + "0050251256281407035\t5\t-995+1000")
                << c.option;
            const Outcome convergence =
                runTool({"--convergence", "--decimal-separator=" + separator, "phi", "0", "1"});
            EXPECT_EQ(line(convergence.out, -1), "91\t1" + separator + "6180339887498948500\t16")
                << c.option;
        } else {
            EXPECT_EQ(o.status, 2) << c.option;
            EXPECT_EQ(o.out, "");
            EXPECT_NE(o.err.find("decimal separator"), std::string::npos) << o.err;
        }
    }
}

// Every write is checked, the last flush and close too.
TEST(TableTool, WriteErrorsExitThree) {
    const struct {
        Stdout where;
        std::vector<std::string> args;
        const char* reason;
    } cases[] = {
        {Stdout::Full, {"phi", "0", "1"}, "No space left on device"},
        {Stdout::Full, {"--csv", "root6", "0", "1"}, "No space left on device"},
        {Stdout::Full, {"--help"}, "No space left on device"},
        {Stdout::Full, {"phi", "1", "0"}, "No space left on device"}, // a failed run
        {Stdout::Full, {"--convergence", "root2", "0", "1"}, "No space left on device"},
        {Stdout::Closed, {"phi", "0", "1"}, "Bad file descriptor"},
        {Stdout::Closed, {"--version"}, "Bad file descriptor"},
        {Stdout::BrokenPipe, {"root2", "0", "1"}, "Broken pipe"},
    };
    for (const auto& c : cases) {
        const Outcome o = runTool(c.args, {}, c.where);
        EXPECT_EQ(o.status, 3) << c.args[0];
        EXPECT_EQ(o.err, std::string("morvane-table: write error: ") + c.reason + "\n");
    }
    // With SIGPIPE's default action the signal ends the tool, as for any filter.
    EXPECT_EQ(runTool({"phi", "0", "1"}, {}, Stdout::BrokenPipeDefault).signal, SIGPIPE);
}

// The last close of standard output is checked too, after every write went
// through.
TEST(TableTool, FailedCloseOfStdoutExitsThree) {
    if (const std::string why = failing_close::whyCloseCannotFail(); !why.empty())
        GTEST_SKIP() << why;
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"root5", "0", "1"}, std::vector<std::string>{"--help"}}) {
        const Outcome o = runTool(args, {}, Stdout::CloseFails);
        EXPECT_EQ(o.status, 3) << args[0];
        EXPECT_EQ(o.err, "morvane-table: write error: Input/output error\n");
    }
}

TEST(TableTool, CsvHasCrlfRowsQuotedCommaCellsAndAFailedRunsEmptyRow) {
    const Outcome o = runTool({"--csv", "--decimal-separator=,", "root2", "0", "1"});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out.substr(0, o.out.find("\r\n", o.out.find("\r\n") + 2) + 2),
              "היחס,הרצף,נוסחאת החישוב\r\n\"2,0000000000000000000\",2,1+1+0\r\n");
    const Outcome failed = runTool({"--csv", "phi", "1", "0"});
    EXPECT_EQ(failed.out, "היחס,הרצף,נוסחאת החישוב\r\n,,\r\n");
    EXPECT_EQ(failed.status, 1);
}

TEST(TableTool, Convergence) {
    const Outcome o = runTool({"--convergence", "root2", "0", "1"});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "");
    const auto rows = lines(o.out);
    ASSERT_EQ(rows.size(), 49u);
    EXPECT_EQ(rows[0], "1\t2.0000000000000000000\t0");
    EXPECT_EQ(rows[2], "3\t2.4000000000000000000\t1");
    EXPECT_EQ(rows.back(), "49\t2.4142135623730950500\t16");

    const Outcome comma = runTool({"--convergence", "--decimal-separator=,", "phi", "0", "1"});
    EXPECT_EQ(line(comma.out, -1), "91\t1,6180339887498948500\t16");

    const Outcome failed = runTool({"--convergence", "phi", "-1", "1"});
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.out, "1\t0.0000000000000000000\t0\n");
    EXPECT_EQ(failed.err, "Floating point division by zero.\n");
    const Outcome badStart = runTool({"--convergence", "phi", "1", "x"});
    EXPECT_EQ(badStart.status, 1);
    EXPECT_EQ(badStart.out, "");
    EXPECT_EQ(badStart.err, "''x'' is not a valid integer value.\n");
}

// Row N of --convergence is line N of the plain table: the same row of the
// window's list, whose ratio it repeats. A row whose ratio failed is left out.
class ConvergenceRows : public testing::TestWithParam<std::vector<std::string>> {};

TEST_P(ConvergenceRows, AreTheTablesRows) {
    const std::vector<std::string>& run = GetParam();
    std::vector<std::string> convergenceArgs = {"--convergence"};
    convergenceArgs.insert(convergenceArgs.end(), run.begin(), run.end());
    const std::vector<std::string> table = lines(runTool(run).out);
    const std::vector<std::string> series = lines(runTool(convergenceArgs).out);
    ASSERT_FALSE(series.empty());
    std::size_t listed = 0; // rows of the table with a ratio
    for (const std::string& line : table)
        listed += line.front() != '\t';
    EXPECT_EQ(series.size(), listed);
    for (const std::string& line : series) {
        const std::size_t tab = line.find('\t');
        const std::size_t row = std::stoul(line.substr(0, tab));
        ASSERT_GE(row, 1u) << line;
        ASSERT_LE(row, table.size()) << line;
        const std::string& listedRow = table[row - 1];
        const std::string ratio = line.substr(tab + 1, line.find('\t', tab + 1) - tab - 1);
        EXPECT_EQ(listedRow.substr(0, listedRow.find('\t')), ratio) << "row " << row;
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, ConvergenceRows,
                         testing::Values(std::vector<std::string>{"root2", "0", "1"},
                                         std::vector<std::string>{"phi", "7", "1"},
                                         std::vector<std::string>{"root6", "0", "1"},
                                         // Row 2's ratio divides by zero: row 1 only.
                                         std::vector<std::string>{"phi", "-1", "1"}),
                         [](const testing::TestParamInfo<std::vector<std::string>>& info) {
                             return info.param[0] + "_from_" +
                                    (info.param[1] == "-1" ? "minus1" : info.param[1]);
                         });

// The first line names the problem; an argument it echoes is valid UTF-8,
// a U+FFFD for each byte that is not.
TEST(TableTool, CommandLineErrorsExitTwo) {
    const std::string kinds = " (" + kindList() + ")";
    const std::string replaced = "\xEF\xBF\xBD";
    const struct {
        std::vector<std::string> args;
        std::string problem;
    } cases[] = {
        {{}, "expected KIND FIRST SECOND"},
        {{"phi", "0"}, "expected KIND FIRST SECOND"},
        {{"phi", "0", "1", "2"}, "expected KIND FIRST SECOND"},
        {{"fib", "0", "1"}, "unknown kind 'fib'" + kinds},
        {{"--frob", "phi", "0", "1"}, "unknown option '--frob'"},
        {{"--decimal-separator"}, "option '--decimal-separator' needs a character"},
        {{"--csv", "--convergence", "phi", "0", "1"}, "--csv and --convergence do not go together"},
        {{"--decimal-separatorx", "phi", "0", "1"}, "unknown option '--decimal-separatorx'"},
        {{"ph\x1b[8mi\n", "0", "1"}, "unknown kind 'ph\u241B[8mi\u240A'" + kinds},
        {{"\xC0\xAF", "0", "1"}, "unknown kind '" + replaced + replaced + "'" + kinds},
        {{"--\xC1\x81", "phi", "0", "1"}, "unknown option '--" + replaced + replaced + "'"},
        {{"\xED\xBF\xBF", "0", "1"},
         "unknown kind '" + replaced + replaced + replaced + "'" + kinds},
        {{"ph\xE0\x81\xA9", "0", "1"},
         "unknown kind 'ph" + replaced + replaced + replaced + "'" + kinds},
        {{"--decimal-separator\xF0\x80\x80\xBD", "phi", "0", "1"},
         "unknown option '--decimal-separator" + replaced + replaced + replaced + replaced + "'"},
    };
    for (const auto& c : cases) {
        const Outcome o = runTool(c.args);
        EXPECT_EQ(o.status, 2) << testing::PrintToString(c.args);
        EXPECT_EQ(o.out, "");
        EXPECT_EQ(line(o.err, 0), "morvane-table: " + c.problem);
        EXPECT_NE(o.err.find("morvane-table --help"), std::string::npos);
    }
    // The whole of one: the problem, the usage line and the hint, a line each.
    EXPECT_EQ(runTool({"fib", "0", "1"}).err,
              "morvane-table: unknown kind 'fib'" + kinds +
                  "\nUsage: morvane-table [--decimal-separator=C] [--csv | --convergence] KIND "
                  "FIRST SECOND\nTry 'morvane-table --help' for more information.\n");
}

TEST(TableTool, HelpAndVersion) {
    const Outcome help = runTool({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage: morvane-table", 0), 0u);
    // The range it gives the correct decimals is the one runs reach: 0 in
    // root 2's first row, 19 in every row of root 4 (whose limit is 2).
    const std::size_t range = help.out.find("exact expansion (0 to ");
    ASSERT_NE(range, std::string::npos) << help.out;
    const std::string most = help.out.substr(range + 22, help.out.find(')', range) - range - 22);
    EXPECT_EQ(line(runTool({"--convergence", "root4", "0", "1"}).out, -1),
              "62\t2.0000000000000000000\t" + most);
    EXPECT_EQ(line(runTool({"--convergence", "root2", "0", "1"}).out, 0),
              "1\t2.0000000000000000000\t0");
    const Outcome version = runTool({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "morvane-table " + std::string(morvane::version) + "\n");
}
