// SPDX-License-Identifier: MIT
#include "morvane/term_text.h"

#include <charconv>

namespace morvane {

char* intToStrTo(char* out, std::int64_t term) {
    return std::to_chars(out, out + termTextCapacity, term).ptr;
}

std::string IntToStr(std::int64_t term) {
    char buffer[termTextCapacity];
    return std::string(buffer, intToStrTo(buffer, term));
}

} // namespace morvane
