// SPDX-License-Identifier: MIT
// The table tool's own main, run once per case in a child forked from this
// one process, so that a batch of cases costs one start of the emulator
// instead of one per case, while each case still gets a fresh process (the
// tool closes its standard output and may end through exit()).
// Reads a batch of cases from standard input and prints each case's run
// (tests/support/table_cases.h).
#include "table_cases.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

int morvane_table_main(int argc, char* argv[]);

namespace {

std::string contents(std::FILE* file) {
    std::string text;
    if (std::fseek(file, 0, SEEK_SET) != 0) {
        std::perror("table_batch: scratch file");
        std::exit(1);
    }
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        text.append(buffer, n);
    return text;
}

// Runs one case in a child process with standard error sent to a scratch
// file, then prints that file and how the child ended.
int runCase(const char* program, std::vector<std::string> args) {
    std::vector<char*> argv{const_cast<char*>(program)};
    argv.reserve(args.size() + 2);
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    printCaseHead(args);
    std::FILE* errors = std::tmpfile();
    if (errors == nullptr || std::fflush(stdout) != 0)
        return -1;
    const pid_t child = fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        if (dup2(fileno(errors), STDERR_FILENO) < 0)
            _exit(125);
        std::exit(morvane_table_main(static_cast<int>(argv.size() - 1), argv.data()));
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return -1;
    printCaseTail(contents(errors),
                  WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    std::fclose(errors);
    return 0;
}

} // namespace

int main(int, char* argv[]) {
    const auto cases = readTableCases();
    if (!cases) {
        std::cerr << "table_batch: a case ends early\n";
        return 2;
    }
    for (const std::vector<std::string>& args : *cases)
        if (runCase(argv[0], args) != 0) {
            std::perror("table_batch");
            return 2;
        }
    return 0;
}
