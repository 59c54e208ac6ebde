// SPDX-License-Identifier: MIT
#pragma once

#include "common/listed_run.h"

#include <QString>

#include <optional>

// The file name every save dialog offers, without its suffix: the program,
// the kind and the start values of the run shown ("morvane-phi-0-7"), or
// "morvane" when no run is shown. Characters that file names or shells handle
// badly become "_".
QString suggestedBaseName(const std::optional<ListedRun>& run);
