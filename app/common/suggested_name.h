// SPDX-License-Identifier: MIT
#pragma once

#include "common/listed_run.h"

#include <QString>

#include <optional>

// The names of what is saved or printed of a run.

// The file name every save dialog offers, without its suffix: the program,
// the kind and the start values of the run shown, as numbers whatever their
// texts ("morvane-phi-0-7", "morvane-root2--16-31" for -$10 and $1F), or
// "morvane" when no run is shown. Only ASCII letters, digits and "-", and at
// most 37 bytes, so that every suffix fits the 255 bytes of a file's name.
QString suggestedBaseName(const std::optional<ListedRun>& run);

// A printout's title, the printer queue's name of the job: the kind's menu
// caption and the two start values.
QString printoutTitle(const ListedRun& run);
