// SPDX-License-Identifier: MIT
// The ratio text by the general road: the decimal form of any value, digit by
// digit, cut to what the format keeps, or the exponent form. formatFloatTo
// takes it only for the values its shortcuts leave out; the engine's tests
// hold the shortcuts against it.
#pragma once

#include "morvane/extended.h"

namespace morvane {

// Writes at out, which has room for ratioTextCapacity bytes; returns the end.
char* formatAnyTo(char* out, const Extended& value, char32_t decimalSeparator);

} // namespace morvane
