// SPDX-License-Identifier: MIT
#include "qt_hebrew.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

// Loads Qt's Hebrew catalogue and installs it; the application owns the translator as its parent,
// and a failed load deletes it at once.
bool loadQtHebrew(QCoreApplication& application) {
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral("qtbase_he"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
