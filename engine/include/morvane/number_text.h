// SPDX-License-Identifier: MIT
// The three number conversions of a run, and the errors they end in.
#pragma once

#include "morvane/extended.h"
#include "morvane/ratio_text.h"
#include "morvane/run_error.h"
#include "morvane/start_value.h"
#include "morvane/term_text.h"
