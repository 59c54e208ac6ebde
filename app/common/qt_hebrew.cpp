// SPDX-License-Identifier: MIT
#include "common/qt_hebrew.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool loadQtHebrew(QCoreApplication& application) {
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral("qtbase_he"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    // Qt takes the application's direction from its translations: right to
    // left. The style sheet's menus draw their items by that direction, not
    // their own, so the English-only boxes set left to right themselves.
    return QCoreApplication::installTranslator(translator);
}
