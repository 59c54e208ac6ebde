// SPDX-License-Identifier: MIT
// The faces' Hebrew substitutes under the system's fontconfig: faces that
// fall back alike share one search, and sharing never changes the family a
// face is drawn in.
#include "common/face_fallback.h"
#include "common/faces.h"

#include <QApplication>
#include <QFontDatabase>
#include <QRawFont>
#include <QTest>

namespace {

// The family Qt itself draws the face's Hebrew letters in.
QString qtHebrewFamily(const QString& face, int pixelHeight) {
    QFont font(face);
    font.setPixelSize(pixelHeight);
    return QRawFont::fromFont(font, QFontDatabase::Hebrew).familyName();
}

} // namespace

class TestFaces : public QObject {
    Q_OBJECT
  private slots:
    void keys_data() {
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("other");
        QTest::addColumn<bool>("shared");
        const QString one = QStringLiteral("Morvane Face One");
        QTest::newRow("two names no font carries") << one << "Morvane Face Two" << true;
        QTest::newRow("a name fontconfig makes monospace") << one << "monospace" << false;
        QTest::newRow("a name fontconfig makes serif") << one << "serif" << false;
        QTest::newRow("installed, against a name no font carries") << "DejaVu Sans" << one << false;
        QTest::newRow("two installed faces") << "Simple CLM" << "Hadasim CLM" << false;
        // fontconfig's own comparison, blind to case and spaces.
        QTest::newRow("installed, spelt another way") << "dejavusans" << one << false;
    }
    void keys() {
        QFETCH(QString, face);
        QFETCH(QString, other);
        QFETCH(bool, shared);
        QCOMPARE(faceFallbackKey(face) == faceFallbackKey(other), shared);
    }

    // Each face after the others: a shared search hands out the family
    // found for the first face of its key.
    void substitutesAreQtsOwn_data() {
        QTest::addColumn<QString>("face");
        QTest::addColumn<int>("pixelHeight");
        QTest::newRow("a name no font carries") << "Morvane Face One" << 11;
        QTest::newRow("another, at another size") << "Morvane Face Two" << 24;
        QTest::newRow("monospace") << "monospace" << 19;
        QTest::newRow("serif") << "serif" << 21;
        QTest::newRow("installed") << "DejaVu Sans" << 16;
        QTest::newRow("the window's face") << "Tahoma" << 11;
    }
    void substitutesAreQtsOwn() {
        QFETCH(QString, face);
        QFETCH(int, pixelHeight);
        const QFont font = faceFont(face, pixelHeight);
        QCOMPARE(font.pixelSize(), pixelHeight);
        QCOMPARE(QRawFont::fromFont(font, QFontDatabase::Hebrew).familyName(),
                 qtHebrewFamily(face, pixelHeight));
    }
};

QTEST_MAIN(TestFaces)
#include "faces_test.moc"
