// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

class QLineEdit;

// A line edit records one undo step per character that an edit inserts or
// removes, and never forgets one: a megabyte pasted over a megabyte holds some
// 40 MB of history for the life of the window. This keeps the field's undo
// history until its edits may have recorded `budget` steps, then starts it
// afresh (the text, cursor and selection stay as they are).
void boundUndoHistory(QLineEdit* field, qsizetype budget = 100'000);
