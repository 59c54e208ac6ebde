// SPDX-License-Identifier: MIT
// The program with its themes read from the folder named by the first
// argument, for the whole-process tests of start-up.
#include "shell/startup.h"

#include <vector>

int main(int argc, char* argv[]) {
    if (argc < 2)
        return 2;
    const QString themesFolder = QString::fromLocal8Bit(argv[1]);
    std::vector<char*> arguments{argv[0]};
    arguments.insert(arguments.end(), argv + 2, argv + argc);
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    return Morvane(count, arguments.data(), themesFolder);
}
