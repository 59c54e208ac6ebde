// SPDX-License-Identifier: MIT
#pragma once

#include <QLatin1String>

// A new widget or action with its object name: the window's controls keep
// the names of its design, by which tests and assistive tools find them.
template <typename Widget> Widget* named(Widget* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}
