// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace morvane {

// Term text: plain decimal, "-" for negatives. intToStrTo writes it at out,
// which has room for termTextCapacity characters, and returns its end.
inline constexpr std::size_t termTextCapacity = 20;
std::string IntToStr(std::int64_t term);
char* intToStrTo(char* out, std::int64_t term);

} // namespace morvane
