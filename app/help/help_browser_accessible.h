// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>

// The accessible interface of a HelpBrowser, a document whose children are
// the help's blocks and their links; a factory for QAccessible::installFactory.
QAccessibleInterface* helpBrowserAccessible(const QString& className, QObject* object);
