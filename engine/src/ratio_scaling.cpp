// SPDX-License-Identifier: MIT
#include "ratio_scaling.h"

namespace morvane {

ScaledDecimal rescaledDecimal(int n, std::uint64_t integer) {
    integer = roundToInteger(divide(toExtended(false, integer, 0), powersOfTen[1]));
    ++n;
    if (integer >= tenTo18) { // rounded up to 10^18 itself
        integer /= 10;
        ++n;
    }
    return ScaledDecimal{n, integer};
}

} // namespace morvane
