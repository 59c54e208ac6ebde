// SPDX-License-Identifier: MIT
// What the engine asks of the operating system, one source file per system
// (platform_linux.cpp, platform_windows.cpp), chosen by engine/CMakeLists.txt.
#pragma once

#include <optional>

namespace morvane::platform {

// The user's decimal symbol from the system's regional settings, when it is
// exactly one character; nothing when the settings cannot give it or the
// symbol is longer. Linux: the numeric locale of the environment (LC_ALL,
// LC_NUMERIC, LANG), as printf uses it. Windows: the decimal symbol of the
// user's regional format.
std::optional<char32_t> userDecimalSymbol();

} // namespace morvane::platform
