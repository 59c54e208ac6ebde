// SPDX-License-Identifier: MIT
// Prints the name of every kind of the engine's kinds table, one a line, in
// the table's order: the kinds the builds for other CPUs are compared over.
#include "morvane/sequence_kinds.h"

#include <cstdio>
#include <string>

int main() {
    for (const morvane::SequenceKindFacts& facts : morvane::sequenceKinds)
        if (std::puts(std::string(facts.name).c_str()) == EOF)
            return 1;
    return 0;
}
