// The design area of the first frame, below the menu bar, pixel for pixel as docs/screenshot.png
// shows it: a screenshot of the maximized window on Xvfb, whose design area begins at the first
// navy row down its left edge (below the title bar, and the menu bar once it has one).
#include <QtTest>

#include "gamesoundstest.h"
#include "gametable.h"
#include "imageprobe.h"

class TstFirstFrame : public testsupport::GameSoundsTest {
    Q_OBJECT

private Q_SLOTS:
    void designAreaIsTheScreenshots();
};

void TstFirstFrame::designAreaIsTheScreenshots() {
    const QImage screenshot =
        QImage(QStringLiteral(VANTRY_SCREENSHOT)).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!screenshot.isNull());
    int top = 0;
    while (top < screenshot.height() &&
           screenshot.pixelColor(1, top) != testsupport::pixels::kNavy) {
        ++top;
    }
    QVERIFY(top < screenshot.height() - 454);
    const QImage expected = screenshot.copy(0, top, 641, 454);

    testsupport::GameTable w;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(&*w));
    QCOMPARE(w->devicePixelRatioF(), 1.0);
    const QImage shown = testsupport::grabImage(w->designArea()).copy(0, 0, 641, 454);
    int differing = 0;
    QRect where;
    for (int y = 0; y < 454; ++y) {
        for (int x = 0; x < 641; ++x) {
            if (shown.pixel(x, y) != expected.pixel(x, y)) {
                ++differing;
                where |= QRect(x, y, 1, 1);
            }
        }
    }
    QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ, within %2,%3 %4x%5")
                                            .arg(differing)
                                            .arg(where.x())
                                            .arg(where.y())
                                            .arg(where.width())
                                            .arg(where.height())));
}

QTEST_MAIN(TstFirstFrame)
#include "tst_firstframe.moc"
