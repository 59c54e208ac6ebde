// SPDX-License-Identifier: MIT
// The table tool's own main, run once per case in this one process, so that
// a batch of cases costs one start of the emulator instead of one per case.
// A case that ends the tool through exit() (a wrong command line) ends the
// batch early, which the comparison then reports; the batches hold none.
// Reads cases from standard input, every field ending with a NUL byte: the
// number of arguments, then the arguments. For each case prints what the tool
// prints and how it ended:
//   === [ARG]...\n<stdout of the tool>--- stderr\n<stderr of the tool>--- exit N\n
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

int morvane_table_main(int argc, char* argv[]);

namespace {

void copyToStdout(std::FILE* file) {
    std::rewind(file);
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        std::fwrite(buffer, 1, n, stdout);
}

// Runs one case in this process: the tool's main with standard error sent
// to a scratch file. Cases that leave state behind for the next would show
// as a difference from the tool run one process per case, which
// aarch64_check.sh compares with.
int runCase(std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    std::fputs("===", stdout);
    for (std::size_t i = 1; i < args.size(); ++i)
        std::printf(" [%s]", args[i].c_str());
    std::fputs("\n", stdout);
    std::fflush(stdout);
    std::FILE* errors = std::tmpfile();
    const int savedStderr = dup(STDERR_FILENO);
    if (errors == nullptr || savedStderr < 0 || dup2(fileno(errors), STDERR_FILENO) < 0)
        return -1;
    const int status = morvane_table_main(static_cast<int>(args.size()), argv.data());
    std::cout.flush();
    std::cerr.flush();
    std::fflush(stdout);
    std::fflush(stderr);
    dup2(savedStderr, STDERR_FILENO);
    close(savedStderr);
    std::fputs("--- stderr\n", stdout);
    copyToStdout(errors);
    std::fclose(errors);
    std::printf("--- exit %d\n", status);
    return 0;
}

} // namespace

int main(int, char* argv[]) {
    const std::string input{std::istreambuf_iterator<char>(std::cin), {}};
    std::size_t at = 0;
    const auto nextField = [&](std::string& field) {
        const std::size_t end = input.find('\0', at);
        if (end == std::string::npos)
            return false;
        field.assign(input, at, end - at);
        at = end + 1;
        return true;
    };
    std::string count;
    while (nextField(count)) {
        std::vector<std::string> args{argv[0]};
        args.resize(1 + std::stoul(count));
        for (std::size_t i = 1; i < args.size(); ++i)
            if (!nextField(args[i])) {
                std::cerr << "table_batch: a case ends early\n";
                return 2;
            }
        if (runCase(args) != 0) {
            std::perror("table_batch");
            return 2;
        }
    }
    return 0;
}
