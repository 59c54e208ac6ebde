// SPDX-License-Identifier: MIT
#include "morvane/run_error.h"

namespace morvane {

// Builds the texts that report a failed run; the doubled quotes are literal, so 12a gives ''12a''
// in the message.
std::string convertErrorMessage(std::string_view text) {
    std::string message = "''";
    message += text;
    message += "'' is not a valid integer value";
    return message;
}

std::string_view floatErrorMessage(RunErrorKind kind) {
    return kind == RunErrorKind::EInvalidOp ? "Invalid floating point operation"
                                            : "Floating point division by zero";
}

std::string errorReportText(std::string_view message) {
    std::string text(message);
    // A final '.' or lower byte stays as is; the cast keeps UTF-8 bytes above 0x2E where char is
    // signed.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > 0x2E)
        text += '.';
    return text;
}

} // namespace morvane
