// SPDX-License-Identifier: MIT
#include "shell/startup.h"

// Passes the arguments to Morvane and returns its result as exit status.
int main(int argc, char* argv[]) {
    return Morvane(argc, argv);
}
