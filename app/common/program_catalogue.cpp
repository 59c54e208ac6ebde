// SPDX-License-Identifier: MIT
// The program's own texts are English in the sources and Hebrew in one
// catalogue, i18n/morvane_he.ts, compiled into the program as a resource (so
// it can never be missing). It is installed from the application object's
// constructor (a Qt start-up routine), before any widget is made: the program
// and every test that builds its windows read the same words, and Qt takes
// the application's direction from it. Nothing calls this file: the build
// links it into every program as an object.
#include <QCoreApplication>
#include <QTranslator>

namespace {

void installProgramCatalogue() {
    auto* catalogue = new QTranslator(QCoreApplication::instance());
    if (!catalogue->load(QStringLiteral(":/i18n/morvane_he.qm")) ||
        !QCoreApplication::installTranslator(catalogue))
        qFatal("Morvane: the catalogue of the program's texts is not in the program");
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProgramCatalogue)
