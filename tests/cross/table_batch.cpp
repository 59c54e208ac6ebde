// SPDX-License-Identifier: MIT
// The table tool's own main, run once per case in a child forked from this
// one process, so that a batch of cases costs one start of the emulator
// instead of one per case, while each case still gets a fresh process (the
// tool closes its standard output and may end through exit()).
// Reads cases from standard input, every field ending with a NUL byte: the
// number of arguments, then the arguments. For each case prints what the tool
// prints and how it ended:
//   === [ARG]...\n<stdout of the tool>--- stderr\n<stderr of the tool>--- exit N\n
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

int morvane_table_main(int argc, char* argv[]);

namespace {

void copyToStdout(std::FILE* file) {
    if (std::fseek(file, 0, SEEK_SET) != 0) {
        std::perror("table_batch: scratch file");
        std::exit(1);
    }
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        std::fwrite(buffer, 1, n, stdout);
}

// Runs one case in a child process with standard error sent to a scratch
// file, then prints that file and how the child ended.
int runCase(std::vector<std::string>& args) {
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    std::fputs("===", stdout);
    for (std::size_t i = 1; i < args.size(); ++i)
        std::printf(" [%s]", args[i].c_str());
    std::fputs("\n", stdout);
    std::FILE* errors = std::tmpfile();
    if (errors == nullptr || std::fflush(stdout) != 0)
        return -1;
    const pid_t child = fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        if (dup2(fileno(errors), STDERR_FILENO) < 0)
            _exit(125);
        std::exit(morvane_table_main(static_cast<int>(args.size()), argv.data()));
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return -1;
    std::fputs("--- stderr\n", stdout);
    copyToStdout(errors);
    std::fclose(errors);
    std::printf("--- exit %d\n", WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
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
