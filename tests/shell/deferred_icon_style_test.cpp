// SPDX-License-Identifier: MIT
// The bars' extension icons, asked of the style on their first drawing: the
// same pixels as the style's own, at every size, scale and direction.
#include "shell/deferred_icon_style.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QTest>

#include <memory>

namespace {

// The image is made in device pixels and painted in logical ones: a side of 8 at scale 1.5 gives
// 12 pixels, while the icon is still painted into an 8 by 8 rectangle.
QImage painted(const QIcon& icon, const QSize& size, qreal scale) {
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    // A new QImage has undefined contents, so without the fill two equal icons could compare as
    // different.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, QRect(QPoint(), size));
    return image;
}

} // namespace

class TestDeferredIconStyle : public QObject {
    Q_OBJECT
  private slots:
    // Two icons, three sides, three scales and two directions make 36 rows.
    void drawsTheStylesOwn_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("side");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<bool>("rightToLeft");
        for (const auto& [name, which] :
             {std::pair{"horizontal", QStyle::SP_ToolBarHorizontalExtensionButton},
              std::pair{"vertical", QStyle::SP_ToolBarVerticalExtensionButton}})
            for (const int side : {8, 16, 32})
                for (const qreal scale : {1.0, 1.5, 2.0})
                    for (const bool rightToLeft : {false, true})
                        QTest::addRow("%s, %d px at %gx%s", name, side, scale,
                                      rightToLeft ? ", right to left" : "")
                            << int(which) << side << scale << rightToLeft;
    }
    void drawsTheStylesOwn() {
        QFETCH(int, which);
        QFETCH(int, side);
        QFETCH(qreal, scale);
        QFETCH(bool, rightToLeft);
        // The direction belongs to the whole application, so it is set before either style is
        // asked for its icon and put back at the end.
        QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        const QString name = QApplication::style()->name();
        // Both styles are created fresh under the name of the running one, so the two icons differ
        // just in the path by which they are made.
        const std::unique_ptr<QStyle> plain(QStyleFactory::create(name));
        const DeferredIconStyle deferred(QStyleFactory::create(name));
        const auto pixmap = QStyle::StandardPixmap(which);
        const QIcon expected = plain->standardIcon(pixmap);
        const QIcon icon = deferred.standardIcon(pixmap);
        // Checked before the comparisons, because two null icons would agree in them.
        QVERIFY(!icon.isNull());
        const QSize size(side, side);
        QCOMPARE(icon.actualSize(size), expected.actualSize(size));
        QCOMPARE(icon.availableSizes(), expected.availableSizes());
        // An icon can be turned into pixels in two ways, by asking it for a pixmap and by painting
        // it with a painter. The deferred icon has to match in both.
        QCOMPARE(icon.pixmap(size, scale).toImage(), expected.pixmap(size, scale).toImage());
        QCOMPARE(painted(icon, size, scale), painted(expected, size, scale));
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }

    // Every other icon is the style's own at once.
    void otherIconsAsTheyAre() {
        const QString name = QApplication::style()->name();
        const std::unique_ptr<QStyle> plain(QStyleFactory::create(name));
        const DeferredIconStyle deferred(QStyleFactory::create(name));
        const QSize size(16, 16);
        QCOMPARE(deferred.standardIcon(QStyle::SP_DialogCloseButton).pixmap(size).toImage(),
                 plain->standardIcon(QStyle::SP_DialogCloseButton).pixmap(size).toImage());
    }
};

QTEST_MAIN(TestDeferredIconStyle)
#include "deferred_icon_style_test.moc"
