// SPDX-License-Identifier: MIT
#include "common/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool loadQtHebrew(QCoreApplication& application) {
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral("qtbase_he"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    // What qtbase_he lacks (the file dialog's "Folder", the print dialog's
    // options); installed later, so it is asked first.
    auto* extra = new QTranslator(&application);
    if (extra->load(QStringLiteral(":/i18n/qtbase_he_extra.qm")))
        QCoreApplication::installTranslator(extra);
    else
        delete extra;
    // The file types' names (the file dialog's type column) come from the
    // MIME database in the default locale's language.
    QLocale::setDefault(QLocale(QLocale::Hebrew, QLocale::Israel));
    // The style sheet's menus draw their items by the application's
    // direction, not their own, so the English-only boxes set left to right
    // themselves.
    return QCoreApplication::installTranslator(translator);
}
