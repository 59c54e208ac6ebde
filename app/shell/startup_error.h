// SPDX-License-Identifier: MIT
#pragma once

#include "common/engine_text.h"

#include <QString>

#include <exception>
#include <source_location>
#include <stdexcept>

// An error raised by start-up itself; it remembers where it was raised so that
// the last-resort report can name the place.
class StartupError : public std::runtime_error {
  public:
    explicit StartupError(const QString& message,
                          std::source_location where = std::source_location::current())
        : std::runtime_error(toEngineText(message)), where_(where) {}

    const std::source_location& where() const { return where_; }

  private:
    std::source_location where_;
};

// A theme file that is present but cannot be read or is not a valid theme.
class ThemeLoadError : public StartupError {
    using StartupError::StartupError;
};

// The text of the last-resort report: the error's kind and where it was raised
// (or, for errors that do not know their place, the start-up step that raised
// them), then its message.
QString applicationErrorText(const std::exception& error, const QString& moduleName,
                             const QString& step);
QString applicationErrorText(const QString& moduleName, const QString& step);
