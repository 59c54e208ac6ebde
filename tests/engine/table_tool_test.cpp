// SPDX-License-Identifier: MIT
// The table tool end to end: arguments in, stdout, stderr and exit status out.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

// Runs the built table tool as a child process and compares its exit status, standard output and
// standard error with exact texts. runTool starts the program, gathers both streams and hands them
// back in an Outcome; lines splits the output where a test looks at single rows. The tests share
// no state, since each run has its own pipes and process. Status 0 is expected of a complete run,
// 1 of a failed start text or division, 2 of a bad command line.
extern char** environ;

namespace {

struct Outcome {
    std::string out;
    std::string err;
    // Stays -1 when the tool could not be started or was ended by a signal, so it matches none of
    // the expected statuses.
    int status = -1;
};

// An empty env means the test's own environment; a non-empty one replaces it whole, so the tool
// sees no locale variables but those a test names.
Outcome runTool(const std::vector<std::string>& args, const std::vector<std::string>& env = {}) {
    int outPipe[2];
    int errPipe[2];
    if (pipe(outPipe) != 0 || pipe(errPipe) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
    posix_spawn_file_actions_addclose(&actions, outPipe[0]);
    posix_spawn_file_actions_addclose(&actions, errPipe[0]);

    std::vector<std::string> argStrings = {MORVANE_TABLE_PATH};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers are taken once argStrings has its final size: a growing vector would move the
    // strings and could leave these pointers dangling.
    for (auto& a : argStrings)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envStrings = env;
    if (env.empty())
        for (char** e = environ; *e != nullptr; ++e)
            envStrings.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : envStrings)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, MORVANE_TABLE_PATH, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its write ends, or read would not report the end of the output after
    // the child exits.
    close(outPipe[1]);
    close(errPipe[1]);
    Outcome outcome;
    pollfd fds[] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    std::string* sinks[] = {&outcome.out, &outcome.err};
    int open = 2;
    // Both pipes are drained together, since a child blocked on a full stderr pipe could not
    // finish its stdout. Ten seconds without data or a hang-up end the loop.
    while (spawned == 0 && open > 0 && poll(fds, 2, 10000) > 0) {
        for (int i = 0; i < 2; ++i) {
            // A closed entry has fd -1, which poll skips. A hang-up without data also sets
            // revents; read then returns 0 and the entry is closed.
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
    if (spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        outcome.status = WEXITSTATUS(status);
    return outcome;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        result.push_back(line);
    return result;
}

} // namespace

TEST(TableTool, PrintsTheRowsTabSeparated) {
    const Outcome o = runTool({"phi", "0", "1"});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "");
    const auto rows = lines(o.out);
    // The 91 rows are k = 2 to 92. The next term, 12200160415121876738, no longer fits a signed
    // 64-bit integer.
    ASSERT_EQ(rows.size(), 91u);
    EXPECT_EQ(rows.front(), "1.0000000000000000000\t1\t1+0");
    EXPECT_EQ(rows.back(), "1.6180339887498948500\t7540113804746346429\t"
                           "4660046610375530309+2880067194370816120");
}

TEST(TableTool, StartTextsAfterTheKindAreNeverOptions) {
    // -5 + 1 = -4 is already negative, so the run ends without leaving a row, yet counts as a
    // success.
    const Outcome negative = runTool({"phi", "-5", "1"});
    EXPECT_EQ(negative.status, 0);
    EXPECT_EQ(negative.out, "");
    // -$10 is hexadecimal for -16, so the first term is 17 + 17 - 16 = 18 and the ratio 18 / 17.
    const Outcome spaced = runTool({"--", "root2", "-$10", " 17"});
    EXPECT_EQ(spaced.status, 0);
    EXPECT_EQ(lines(spaced.out).front(), "1.0588235294117647100\t18\t17+17+-16");
}

TEST(TableTool, FailedRunPrintsItsRowsThenTheReport) {
    // A failed division leaves a row of three empty cells: from -1 and 1 the first term is 0, and
    // the next one, 1, is then divided by it. A bad start text leaves no row, and of two bad ones
    // the first is reported.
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
    };
    for (const auto& c : cases) {
        const Outcome o = runTool(c.args);
        EXPECT_EQ(o.status, 1) << c.args[1];
        EXPECT_EQ(o.out, c.out) << c.args[1];
        EXPECT_EQ(o.err, c.err) << c.args[1];
    }
}

TEST(TableTool, DecimalSeparator) {
    const Outcome comma = runTool({"--decimal-separator=,", "phi", "0", "1"});
    EXPECT_EQ(lines(comma.out).at(3), "1,6666666666666666700\t5\t3+2");
    const Outcome arabic = runTool({"--decimal-separator", "\u066B", "root2", "0", "1"});
    EXPECT_EQ(lines(arabic.out).at(1), "2\u066B5000000000000000000\t5\t2+2+1");

    const Outcome german = runTool({"phi", "0", "1"}, {"LC_ALL=de_DE.UTF-8"});
    EXPECT_EQ(lines(german.out).at(3), "1,6666666666666666700\t5\t3+2");
    // LC_NUMERIC outranks LANG here; further down, a locale name that is unknown falls back to the
    // point.
    const Outcome numeric = runTool({"phi", "0", "1"}, {"LANG=C.UTF-8", "LC_NUMERIC=de_DE.UTF-8"});
    EXPECT_EQ(lines(numeric.out).at(3), "1,6666666666666666700\t5\t3+2");
    const Outcome plain = runTool({"phi", "0", "1"}, {"LANG=C.UTF-8"});
    EXPECT_EQ(lines(plain.out).at(3), "1.6666666666666666700\t5\t3+2");
    const Outcome unknown = runTool({"phi", "0", "1"}, {"LC_ALL=xx_YY.UTF-8"});
    EXPECT_EQ(lines(unknown.out).at(3), "1.6666666666666666700\t5\t3+2");
}

TEST(TableTool, Csv) {
    const Outcome o = runTool({"--csv", "--decimal-separator=,", "root2", "0", "1"});
    EXPECT_EQ(o.status, 0);
    // Cuts out the header and the first row by their CRLF ends. The ratio is quoted because its
    // decimal comma is also the field separator.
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
    EXPECT_EQ(rows[0], "2\t2.0000000000000000000\t0");
    // The terms 12 and 5 give 2.4, which shares one decimal with the limit 2.41421...; the 2.0 of
    // the first row shares none.
    EXPECT_EQ(rows[2], "4\t2.4000000000000000000\t1");
    EXPECT_EQ(rows.back(), "50\t2.4142135623730950500\t16");

    const Outcome comma = runTool({"--convergence", "--decimal-separator=,", "phi", "0", "1"});
    EXPECT_EQ(lines(comma.out).back(), "92\t1,6180339887498948500\t16");

    const Outcome failed = runTool({"--convergence", "phi", "-1", "1"});
    EXPECT_EQ(failed.status, 1);
    // Unlike the table, this form prints no blank row for the failed division.
    EXPECT_EQ(failed.out, "2\t0.0000000000000000000\t0\n");
    EXPECT_EQ(failed.err, "Floating point division by zero.\n");
    const Outcome badStart = runTool({"--convergence", "phi", "1", "x"});
    EXPECT_EQ(badStart.status, 1);
    EXPECT_EQ(badStart.out, "");
    EXPECT_EQ(badStart.err, "''x'' is not a valid integer value.\n");
}

TEST(TableTool, CommandLineErrorsExitTwo) {
    // These end with 2 rather than 1, because the command line is rejected before a run can print
    // rows.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"phi", "0"},
        {"phi", "0", "1", "2"},
        {"fib", "0", "1"},
        {"--frob", "phi", "0", "1"},
        {"--decimal-separator=", "phi", "0", "1"},
        {"--decimal-separator=ab", "phi", "0", "1"},
        {"--decimal-separator"},
        {"--csv", "--convergence", "phi", "0", "1"},
    };
    for (const auto& args : cases) {
        const Outcome o = runTool(args);
        EXPECT_EQ(o.status, 2) << testing::PrintToString(args);
        EXPECT_EQ(o.out, "");
        EXPECT_NE(o.err.find("morvane-table --help"), std::string::npos);
    }
}

TEST(TableTool, HelpAndVersion) {
    const Outcome help = runTool({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage: morvane-table", 0), 0u);
    const Outcome version = runTool({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "morvane-table 1.0.0.0\n");
}
