// Tests of where the main window's message boxes open: centred over the game's design area at the
// zoom, whatever the size of the maximised window, and moved onto the screen where they would
// leave it. Real modal boxes, on an offscreen screen of 1920 x 1080.
#include <QMessageBox>
#include <QScreen>
#include <QtTest>

#include "activewindow.h"
#include "candidates.h"
#include "controls/zoom.h"
#include "gamesoundstest.h"
#include "gametable.h"
#include "modalbox.h"

using testsupport::GameTable;

namespace {

// The boxes the main window opens, each brought about through the handlers.
enum class Box { PickLimit, NewGameQuestion, WaveMessage };

// Where the modal box that `open` brings up lies on the screen; it is closed once seen.
QRect boxOpenedBy(const std::function<void()>& open) {
    QRect seen;
    const testsupport::ModalBoxWatch watch([&seen](QWidget* box) {
        seen = box->frameGeometry();
        box->close();
    });
    open();
    return seen;
}

}  // namespace

Q_DECLARE_METATYPE(Box)

class TstBoxPlacement : public testsupport::GameSoundsTest {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void boxOpensOverTheDesignArea_data();
    void boxOpensOverTheDesignArea();
    void boxNeverLeavesTheScreen();
};

void TstBoxPlacement::cleanup() {
    controls::setZoom(100);
}

void TstBoxPlacement::boxOpensOverTheDesignArea_data() {
    QTest::addColumn<int>("percent");
    QTest::addColumn<Box>("box");
    for (const int percent : {100, 200}) {
        QTest::addRow("the pick limit at %d %%", percent) << percent << Box::PickLimit;
        QTest::addRow("the new game's question at %d %%", percent)
            << percent << Box::NewGameQuestion;
        QTest::addRow("a wave message in a game at %d %%", percent) << percent << Box::WaveMessage;
    }
}

// In the maximised window the box's centre is the design area's, not the window's.
void TstBoxPlacement::boxOpensOverTheDesignArea() {
    QFETCH(int, percent);
    QFETCH(Box, box);
    GameTable w(testsupport::drawValues(testsupport::range(41, 60)));
    w->showMaximized();
    QVERIFY(testsupport::showActive(&*w));
    w->showAtZoom(percent, false);
    // Maximised: the window far larger than the design area at any zoom that fits.
    QTRY_VERIFY(w->width() > 1800 && w->height() > 1000);
    const QRect area = w->boxArea();
    QCOMPARE(area.size(), QSize(641, 454) * percent / 100);
    QCOMPARE(area.topLeft(), w->designArea()->mapToGlobal(QPoint()));

    QRect seen;
    switch (box) {
        case Box::PickLimit:
            w->BtnQuik_Click();
            seen = boxOpenedBy([&w] {
                for (std::int16_t n = 1; n <= 80; ++n) {
                    if (!w->state().picked(n)) {
                        w->BtnPick_Click(n);
                        return;
                    }
                }
            });
            break;
        case Box::NewGameQuestion:
            seen = boxOpenedBy([&w] { w->newGame(); });
            break;
        case Box::WaveMessage:
            w.device().failOn(testsupport::FakeWaveOut::Call::Open);
            w.pick({1, 2});
            seen = boxOpenedBy([&w] { w->BtnPlay_Click(); });
            break;
    }
    QVERIFY(seen.isValid());
    QVERIFY2(area.contains(seen.center()), qPrintable(QStringLiteral("box at %1,%2 %3x%4")
                                                          .arg(seen.x())
                                                          .arg(seen.y())
                                                          .arg(seen.width())
                                                          .arg(seen.height())));
    QCOMPARE_LE((seen.center() - area.center()).manhattanLength(), 2);
}

// A restored window near the screen's edge: the box that its design area's centre would put
// partly off the screen lies on it.
void TstBoxPlacement::boxNeverLeavesTheScreen() {
    GameTable w;
    QVERIFY(testsupport::showActive(&*w));
    w->move(1750, 900);
    QTRY_COMPARE(w->pos(), QPoint(1750, 900));
    const QRect seen = boxOpenedBy([&w] { w->newGame(); });
    QVERIFY(seen.isValid());
    QVERIFY(w->screen()->availableGeometry().contains(seen));
}

QTEST_MAIN(TstBoxPlacement)
#include "tst_boxplacement.moc"
