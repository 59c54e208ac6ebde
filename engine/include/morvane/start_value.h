// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace morvane {

// Start value: leading spaces, an optional sign, decimal or hexadecimal
// ("$", "x", "X", "0x", "0X") digits, in the 32-bit signed range.
// Works on UTF-8 bytes: every accepted character is ASCII.
std::optional<std::int32_t> StrToInt(std::string_view text);

} // namespace morvane
