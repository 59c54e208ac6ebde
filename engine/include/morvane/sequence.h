// SPDX-License-Identifier: MIT
#pragma once

#include "morvane/result_list.h"
#include "morvane/run_error.h"
#include "morvane/sequence_kinds.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace morvane {

// The command-line name of a kind ("phi", "root2", ...) and back.
std::string_view kindName(TSequenceKind kind);
std::optional<TSequenceKind> kindFromName(std::string_view name);
int rowCap(TSequenceKind kind);

// The term store: the terms of the last run, AV[0] and AV[1] the start values.
extern std::vector<std::int64_t> AV;
// Gives the term store's memory back, for the end of the process.
void releaseTermStore();

// Runs one sequence into the list. On failure the list's update bracket is
// already closed when the error comes back.
std::optional<RunError> RunSequence(TSequenceKind kind, std::string_view firstText,
                                    std::string_view secondText, ResultList& list,
                                    char32_t decimalSeparator = U'.');

} // namespace morvane
