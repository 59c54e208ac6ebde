// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace morvane {

// The three errors a run can end in, and the words the user reads for them.
enum class RunErrorKind { EConvertError, EZeroDivide, EInvalidOp };

// How an error report words a message: a "." is appended unless the last
// character is "." or anything below it.
std::string errorReportText(std::string_view message);

struct RunError {
    RunErrorKind kind;
    std::string message; // without the report's closing "."

    // The text the user reads for the error, worded as a report: the one a
    // program shows or prints.
    std::string reportText() const { return errorReportText(message); }
};

// "''12a'' is not a valid integer value" for the start text 12a.
std::string convertErrorMessage(std::string_view text);
// The message of EZeroDivide or EInvalidOp.
std::string_view floatErrorMessage(RunErrorKind kind);

} // namespace morvane
