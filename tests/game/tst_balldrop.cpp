// Tests of the ball drop: the hit and drawn marks, the slot each ball comes to rest in, the fall
// shown during the sound, ball numbers outside 1 to 20, and the board kept out while it runs.
#include <QScopeGuard>
#include <QtTest>

#include "candidates.h"
#include "cellsettings.h"
#include "controls/label.h"
#include "controls/panel3d.h"
#include "controls/shape.h"
#include "controls/twips.h"
#include "gamesoundstest.h"
#include "gametable.h"
#include "services/eventwait.h"
#include "services/messagebox.h"

using services::MessageIcon;
using services::MessageRecorder;
using services::ShownMessage;
using testsupport::CellSettings;
using testsupport::GameTable;

namespace {

constexpr CellSettings kBefore{4, 0x00000000, 0x0000FFFF, 1, 0, 0};

// Where ball k and its number stand, in twips, and whether they show.
QString ballPlace(const game::FrmKeno& w, int k) {
    const QRect ball = controls::twipsGeometry(w.ui().Shpcir[k]);
    const QRect number = controls::twipsGeometry(w.ui().Label2[k]);
    return QStringLiteral("ball %1 %2 at %3,%4 size %5, number %6 at %7,%8 size %9")
        .arg(k)
        .arg(w.ui().Shpcir[k]->isHidden() ? "hidden" : "shown")
        .arg(ball.left())
        .arg(ball.top())
        .arg(ball.width())
        .arg(w.ui().Label2[k]->isHidden() ? "hidden" : "shown")
        .arg(number.left())
        .arg(number.top())
        .arg(number.width());
}

QStringList allBalls(const game::FrmKeno& w) {
    QStringList places;
    for (int k = 1; k <= 20; ++k) {
        places << ballPlace(w, k) + " '" + w.ui().Label2[k]->caption() + "'";
    }
    return places;
}

// The pixel position a control has when it stands exactly on its twips rectangle.
QPoint pixelsOfItsTwips(QWidget* control) {
    const QPoint now = control->pos();
    controls::restoreTwipsGeometry(control);
    const QPoint onTwips = control->pos();
    control->move(now);
    return onTwips;
}

}  // namespace

class TstBallDrop : public testsupport::GameSoundsTest {
    Q_OBJECT

private Q_SLOTS:
    void marksTheCell_data();
    void marksTheCell();
    void restingPlace_data();
    void restingPlace();
    void ballFallsFromTheTopDuringItsSound();
    void ballNumbersOutsideTheTray_data();
    void ballNumbersOutsideTheTray();
    void numberNotOnTheBoard_data();
    void numberNotOnTheBoard();
    void boardIgnoresClicksWhileTheSoundPlays();
    void ballSoundThatCannotBeLoaded();
};

void TstBallDrop::marksTheCell_data() {
    QTest::addColumn<QList<int>>("picks");
    QTest::addColumn<QList<int>>("draw");
    QTest::addColumn<QString>("look");
    QTest::addColumn<int>("hitsAfter");
    const QList<int> with33 = QList<int>{33} + testsupport::range(41, 59);
    QTest::newRow("picked and drawn: hit") << QList<int>{33, 34} << with33 << "hit" << 6;
    QTest::newRow("drawn only") << QList<int>{1, 2} << with33 << "drawn" << 5;
    QTest::newRow("not drawn: left alone")
        << QList<int>{1, 2} << testsupport::range(41, 60) << "picked" << 5;
}

// After a game whose draw marked cell 33 (or did not), ball 1 shows 33 and drops again over a
// cell that looks picked.
void TstBallDrop::marksTheCell() {
    QFETCH(QList<int>, picks);
    QFETCH(QList<int>, draw);
    QFETCH(QString, look);
    QFETCH(int, hitsAfter);
    GameTable w(testsupport::drawValues(draw));
    w.pick(picks);
    w->BtnPlay_Click();
    w.device().clearWritten();
    w->ui().Label2[1]->setCaption(QStringLiteral("33"));
    testsupport::applySettings(*w->ui().BtnPick[33], kBefore);
    const QStringList before = testsupport::boardLooks(*w);

    std::int16_t hits = 5;
    const std::int16_t ball = 1;
    w->BallDrop(ball, hits);
    QCOMPARE(hits, hitsAfter);
    QStringList expected = before;
    expected[32] = QStringLiteral("33 ") + look;
    QCOMPARE(testsupport::boardLooks(*w), expected);
    QCOMPARE(w.sounds(), QStringList{"Balldrop"});
    QCOMPARE(w->uiState().BallBusy, 0);
}

void TstBallDrop::restingPlace_data() {
    QTest::addColumn<int>("ball");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::newRow("1") << 1 << 6300 << 6120;
    QTest::newRow("2") << 2 << 6840 << 6120;
    QTest::newRow("3") << 3 << 6300 << 5520;
    QTest::newRow("11") << 11 << 6300 << 3120;
    QTest::newRow("12") << 12 << 6840 << 3120;
    QTest::newRow("19") << 19 << 6300 << 720;
    QTest::newRow("20") << 20 << 6840 << 720;
}

// The circle rests at its slot and the number 120 twips right of and below its corner, both in
// twips and in pixels: whatever the fall showed, the controls end on their slot.
void TstBallDrop::restingPlace() {
    QFETCH(int, ball);
    QFETCH(int, left);
    QFETCH(int, top);
    GameTable w;
    w->ui().Label2[ball]->setCaption(QStringLiteral("7"));
    std::int16_t hits = 0;
    w->BallDrop(static_cast<std::int16_t>(ball), hits);
    QCOMPARE(ballPlace(*w, ball), QStringLiteral("ball %1 shown at %2,%3 size 495, number shown at "
                                                 "%4,%5 size 255")
                                      .arg(ball)
                                      .arg(left)
                                      .arg(top)
                                      .arg(left + 120)
                                      .arg(top + 120));
    QCOMPARE(w->ui().Shpcir[ball]->pos(), pixelsOfItsTwips(w->ui().Shpcir[ball]));
    QCOMPARE(w->ui().Label2[ball]->pos(), pixelsOfItsTwips(w->ui().Label2[ball]));
    // The other balls have not moved.
    for (int k = 1; k <= 20; ++k) {
        if (k != ball) {
            QVERIFY2(w->ui().Shpcir[k]->isHidden(), qPrintable(ballPlace(*w, k)));
        }
    }
}

// While the sound plays the ball is shown on its way down from the top of the tray, though its
// twips position is already the slot's.
void TstBallDrop::ballFallsFromTheTopDuringItsSound() {
    GameTable w;
    w->ui().Label2[1]->setCaption(QStringLiteral("7"));
    QPoint duringSound;
    QRect twipsDuringSound;
    w.device().setDuringSound([&](int) {
        duringSound = w->ui().Shpcir[1]->pos();
        twipsDuringSound = controls::twipsGeometry(w->ui().Shpcir[1]);
    });
    std::int16_t hits = 0;
    const std::int16_t ball = 1;
    w->BallDrop(ball, hits);
    const QPoint slot = pixelsOfItsTwips(w->ui().Shpcir[1]);
    QCOMPARE(twipsDuringSound.topLeft(), QPoint(6300, 6120));
    QCOMPARE(duringSound.x(), slot.x());
    QVERIFY2(duringSound.y() < slot.y() / 4,
             qPrintable(QStringLiteral("at %1 of %2").arg(duringSound.y()).arg(slot.y())));
    QCOMPARE(w->ui().Shpcir[1]->pos(), slot);
}

void TstBallDrop::ballNumbersOutsideTheTray_data() {
    QTest::addColumn<int>("ball");
    for (const int ball : {0, 21, -1, 32767}) {
        QTest::addRow("%d", ball) << ball;
    }
}

void TstBallDrop::ballNumbersOutsideTheTray() {
    QFETCH(int, ball);
    // A game has drawn 1 to 20, two of them picked: every ball label holds a marked number.
    GameTable w(testsupport::drawValues(testsupport::range(1, 20)));
    w.pick({1, 4});
    w->BtnPlay_Click();
    w.device().clearWritten();
    const QStringList looks = testsupport::boardLooks(*w);
    const QStringList balls = allBalls(*w);
    std::int16_t hits = 3;
    w->BallDrop(static_cast<std::int16_t>(ball), hits);
    QCOMPARE(hits, 3);
    QCOMPARE(testsupport::boardLooks(*w), looks);
    QCOMPARE(allBalls(*w), balls);
    QCOMPARE(w.sounds(), QStringList());
    QCOMPARE(w->uiState().BallBusy, 0);
}

void TstBallDrop::numberNotOnTheBoard_data() {
    QTest::addColumn<QString>("caption");
    QTest::newRow("empty") << "";
    QTest::newRow("0") << "0";
    QTest::newRow("81") << "81";
    QTest::newRow("-5") << "-5";
    QTest::newRow("text") << "x";
}

// A ball label holds a drawn number; anything else marks no cell, but the ball still drops.
void TstBallDrop::numberNotOnTheBoard() {
    QFETCH(QString, caption);
    GameTable w;
    w->ui().Label2[4]->setCaption(caption);
    const QStringList looks = testsupport::boardLooks(*w);
    std::int16_t hits = 0;
    const std::int16_t ball = 4;
    w->BallDrop(ball, hits);
    QCOMPARE(hits, 0);
    QCOMPARE(testsupport::boardLooks(*w), looks);
    QCOMPARE(
        ballPlace(*w, 4),
        QStringLiteral("ball 4 shown at 6840,5520 size 495, number shown at 6960,5640 size 255"));
    QCOMPARE(w.sounds(), QStringList{"Balldrop"});
}

// Clicks that reach the board during the ball's sound, whether called or posted as events, change
// nothing; the flag is down again when the drop returns.
void TstBallDrop::boardIgnoresClicksWhileTheSoundPlays() {
    // A game has drawn 5 first, a hit: ball 1 drops again.
    GameTable w(testsupport::drawValues(QList<int>{5} + testsupport::range(41, 59)));
    w.pick({5, 6});
    w->BtnPlay_Click();
    int busyDuringSound = -1;
    QStringList looksDuringSound;
    w.device().setDuringSound([&](int) {
        busyDuringSound = w->uiState().BallBusy;
        looksDuringSound = testsupport::boardLooks(*w);
        w->BtnPick_Click(50);
        w->BtnPick_Click(6);
        QMetaObject::invokeMethod(w->ui().BtnPick[7], &controls::Panel3D::clicked,
                                  Qt::QueuedConnection);
    });
    std::int16_t hits = 0;
    const std::int16_t ball = 1;
    w->BallDrop(ball, hits);
    QCOMPARE(busyDuringSound, 1);
    QCOMPARE(testsupport::boardLooks(*w), looksDuringSound);
    QCOMPARE(w->state().PickCount, 2);
    QVERIFY(w->state().picked(6));
    QVERIFY(!w->state().picked(7));
    QVERIFY(!w->state().picked(50));
    QCOMPARE(w->uiState().BallBusy, 0);
    QCOMPARE(hits, 1);
}

// The ball reports the failure, lands without a sound in the time the sound would take, and the
// board takes clicks again.
void TstBallDrop::ballSoundThatCannotBeLoaded() {
    // A game has drawn 80 last: ball 20 drops again, now without its sound.
    GameTable w(testsupport::drawValues(testsupport::range(41, 59) << 80));
    w.pick({1, 2});
    w->BtnPlay_Click();
    w.device().clearWritten();
    sounds().spoil(QStringLiteral("Balldrop"));
    const auto restore = qScopeGuard([this] { sounds().restore(QStringLiteral("Balldrop")); });
    MessageRecorder recorder;
    services::PauseRecorder clock;
    std::int16_t hits = 0;
    const std::int16_t ball = 20;
    w->BallDrop(ball, hits);
    QCOMPARE(recorder.messages(), QList<ShownMessage>({{"Couldn't find WAVE parent chunk.",
                                                        "RIFF File Error", MessageIcon::Stop}}));
    QCOMPARE(w.sounds(), QStringList());
    // The ball takes the time the shipped ball sound takes.
    QCOMPARE(clock.pauses(), std::vector<std::chrono::nanoseconds>{std::chrono::milliseconds(200)});
    QCOMPARE(
        ballPlace(*w, 20),
        QStringLiteral("ball 20 shown at 6840,720 size 495, number shown at 6960,840 size 255"));
    QCOMPARE(testsupport::lookOf(*w->ui().BtnPick[80]), QStringLiteral("drawn"));
    QCOMPARE(w->uiState().BallBusy, 0);
}

QTEST_MAIN(TstBallDrop)
#include "tst_balldrop.moc"
