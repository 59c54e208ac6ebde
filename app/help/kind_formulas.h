// SPDX-License-Identifier: MIT
#pragma once

#include "morvane/sequence_kinds.h"

#include <QString>

// A kind's rule and limit written out from the engine's table, as the help
// shows them.

// The new term from the two before it: "a(k) = 2a(k−1) + a(k−2)" (a factor
// of 1 unwritten, a term added no times left out, minus signs U+2212).
QString recurrenceText(const morvane::SequenceKindFacts& facts);

// The limit's exact form: "1 + √2", "(1 + √5) / 2", and a whole root
// worked out, "√4 = 2".
QString limitFormText(const morvane::SequenceKindFacts& facts);
