// SPDX-License-Identifier: MIT
// The name of a table test's row: INSTANTIATE_TEST_SUITE_P's fourth
// argument for a row type with a `name` field of letters, digits and "_".
#pragma once

#include <string>

inline constexpr auto rowName = [](const auto& info) { return std::string(info.param.name); };
