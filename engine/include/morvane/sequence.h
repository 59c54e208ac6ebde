// SPDX-License-Identifier: MIT
// The engine: one sequence run into a results list. Some of its names keep
// the program's original design, which read oddly out of it:
//   TSequenceKind  the six sequences (sequence_kinds.h holds each one's facts).
//   RunSequence    runs one kind from two start texts into the list.
//   AV             the term store: AV[0], AV[1] the start values, AV[k] term k.
//   k              a term's index into AV; the list's row k - 1 is made for
//                  term k (row 1 for AV[2]): its ratio, term and formula.
//   X              the run's counter: the index of the next term to make; the
//                  run stops once it passes the kind's row cap.
//   IntToStr       a term's text (term_text.h): plain decimal.
//   FormatFloat    a ratio's text (ratio_text.h) in the format
//                  "0.0000000000000000000".
// A run ends by setting the list's width one less than it is: width and
// setWidth are all the list interface (result_list.h) gives for a new layout,
// and that resize is what makes the window's list place the scroll bar its
// new rows need and refit its formula column, its layout then giving the
// width back (ResultListView::nudgeWidth).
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
