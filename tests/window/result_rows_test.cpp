// SPDX-License-Identifier: MIT
// The results list's model as the run writes it: held rows joining in one
// insertion, rows and cells written outside the bracket announced one by
// one, and a cell the run did not write having no text at all. Qt's model
// tester checks every change against the model's contract.
#include "list/result_rows.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

class TestResultRows : public QObject {
    Q_OBJECT

  private slots:
    // A run: held, cleared, rows cell by cell, the last row taken back,
    // then let go; and a failed run's last row without cells.
    void heldRowsJoinInOneInsertion_data() {
        QTest::addColumn<bool>("failed");
        QTest::newRow("a whole run") << false;
        QTest::newRow("a failed run") << true;
    }
    void heldRowsJoinInOneInsertion() {
        QFETCH(bool, failed);
        ResultRows rows;
        QAbstractItemModelTester tester(&rows,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        rows.addRow();
        rows.addCell(0, "stale");
        QSignalSpy inserted(&rows, &QAbstractItemModel::rowsInserted);
        rows.hold();
        rows.clear();
        for (int row = 0; row < 4; ++row) {
            QCOMPARE(rows.addRow(), row);
            if (failed && row == 3)
                break;
            for (const char* cell : {"2.5000000000000000000", "5", "2+2+1"})
                rows.addCell(row, cell);
        }
        if (!failed)
            rows.deleteRow(rows.count() - 1);
        QCOMPARE(rows.rowCount(), 0); // held apart until let go
        QCOMPARE(inserted.size(), 0);
        rows.release();
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(inserted[0].value(1).toInt(), 0);
        QCOMPARE(inserted[0].value(2).toInt(), failed ? 3 : 2);
        QCOMPARE(rows.rowCount(), failed ? 4 : 3);
        QCOMPARE(rows.index(2, 1).data(), QVariant(QStringLiteral("2.5000000000000000000")));
        QCOMPARE(rows.index(2, 3).data(), QVariant(QStringLiteral("2+2+1")));
        // The caption column and the failed row's cells have no text at all.
        QVERIFY(!rows.index(0, 0).data().isValid());
        if (failed)
            for (int column = 1; column <= 3; ++column)
                QVERIFY(!rows.index(3, column).data().isValid());
        QCOMPARE(rows.headerData(0, Qt::Horizontal), QVariant(QString()));
        QCOMPARE(rows.headerData(3, Qt::Horizontal), QVariant(QStringLiteral("נוסחאת החישוב")));
    }

    // Outside a bracket each row, cell and removal is announced at once.
    void writesOutsideTheBracketAreAnnounced() {
        ResultRows rows;
        QAbstractItemModelTester tester(&rows,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy inserted(&rows, &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(&rows, &QAbstractItemModel::dataChanged);
        QSignalSpy removed(&rows, &QAbstractItemModel::rowsRemoved);
        for (int row = 0; row < 2; ++row) {
            rows.addRow();
            rows.addCell(row, "1.0000000000000000000");
            rows.addCell(row, "-5");
        }
        QCOMPARE(inserted.size(), 2);
        QCOMPARE(changed.size(), 4);
        QCOMPARE(changed[3].value(0).toModelIndex(), rows.index(1, 2));
        QCOMPARE(rows.index(1, 2).data(), QVariant(QStringLiteral("-5")));
        rows.deleteRow(0);
        QCOMPARE(removed.size(), 1);
        QCOMPARE(rows.rowCount(), 1);
        QCOMPARE(rows.index(0, 2).data(), QVariant(QStringLiteral("-5")));
    }
};

QTEST_GUILESS_MAIN(TestResultRows)
#include "result_rows_test.moc"
