// SPDX-License-Identifier: MIT
#include "common/app_title.h"

#include <QTest>

// Checks applicationTitle against a table of paths: Qt Test runs title once for each row that
// title_data adds, with the columns fetched by name. Together the rows demand the part after the
// last slash, cut at its first dot, with the first letter kept and the others in lower case.
class ApplicationTitleTest : public QObject {
    Q_OBJECT

  private slots:
    void title_data() {
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QString>("title");

        QTest::newRow("installed program") << "/usr/bin/Morvane"
                                           << "Morvane";
        QTest::newRow("lower-case link keeps its first letter") << "/usr/bin/morvane"
                                                                << "morvane";
        QTest::newRow("Windows-style name") << "C:/Apps/Morvane.exe"
                                            << "Morvane";
        QTest::newRow("capitals after the first letter") << "MORVANE"
                                                         << "Morvane";
        // Cutting at the last dot instead would leave "Morvane.beta".
        QTest::newRow("capitals and two dots") << "/opt/MorVANE.Beta.EXE"
                                               << "Morvane";
        QTest::newRow("dots in the folder do not count") << "/opt/v1.0/MorVane"
                                                         << "Morvane";
        QTest::newRow("first letter kept as it is") << "./mORVANE.bin"
                                                    << "morvane";
        // Lower-casing must go by Unicode, as an ASCII-only conversion would leave these letters
        // unchanged.
        QTest::newRow("non-Latin capitals") << "/bin/ΜΟΡΒ.x"
                                            << "Μορβ";
        // The first dot is the first character, so nothing remains in front of it.
        QTest::newRow("name that starts with a dot") << "/home/u/.Hidden"
                                                     << "";
        QTest::newRow("trailing dot") << "Morvane."
                                      << "Morvane";
    }

    void title() {
        QFETCH(QString, executable);
        QFETCH(QString, title);
        QCOMPARE(applicationTitle(executable), title);
    }
};

// Needs no display, since this main creates a QCoreApplication.
QTEST_GUILESS_MAIN(ApplicationTitleTest)
#include "application_title_test.moc"
