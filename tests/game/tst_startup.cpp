// Tests of the start-up state: what the load handler shows, enables, hides and parks, the values
// it gives the window's variables, and what it leaves as it was.
#include <QAbstractButton>
#include <QtTest>
#include <memory>

#include "controls/command3d.h"
#include "controls/label.h"
#include "controls/panel3d.h"
#include "controls/shape.h"
#include "controls/twips.h"
#include "examples.h"
#include "imageprobe.h"
#include "kenowindow.h"
#include "rules/money.h"

using rules::operator""_usd;
using testsupport::grabImage;
using testsupport::KenoWindow;
using testsupport::pixelAt;

namespace {

// The text a control shows: a label's or panel's caption, a button's text.
QString captionOf(QWidget* control) {
    if (auto* label = qobject_cast<controls::Label*>(control)) {
        return label->caption();
    }
    if (auto* panel = qobject_cast<controls::Panel3D*>(control)) {
        return panel->caption();
    }
    return qobject_cast<QAbstractButton*>(control)->text();
}

}  // namespace

class TstStartup : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void captions_data();
    void captions();
    void enabledButtons_data();
    void enabledButtons();
    void bannerTimerRuns();
    void ballsAreHiddenAndParked_data();
    void ballsAreHiddenAndParked();
    void noBallShowsOnScreen();
    void windowIconAfterTheFirstFrame();
    void windowIconSetOnce();
    void variables();
    void loadHandlerLeavesTheRestAsItIs();

private:
    std::unique_ptr<KenoWindow> keno_;
};

void TstStartup::init() {
    keno_ = std::make_unique<KenoWindow>();
}

void TstStartup::cleanup() {
    keno_.reset();
}

void TstStartup::captions_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::newRow("LblWinnings") << "LblWinnings"
                                 << "$ 100.00";
    QTest::newRow("Lbllastwin") << "Lbllastwin"
                                << "$ 0.00";
    QTest::newRow("LblBet") << "LblBet"
                            << "$ .25";
    QTest::newRow("LblSpinCount") << "LblSpinCount"
                                  << "";
    QTest::newRow("LblPickNum") << "LblPickNum"
                                << "";
    QTest::newRow("PNLJACKPOT") << "PNLJACKPOT"
                                << "";
    for (int k = 1; k <= 8; ++k) {
        const QString picks = QStringLiteral("lblPicksWin(%1)").arg(k);
        const QString amount = QStringLiteral("lblWinAmount(%1)").arg(k);
        QTest::newRow(qPrintable(picks)) << picks << "";
        QTest::newRow(qPrintable(amount)) << amount << "";
    }
    for (int k = 1; k <= 20; ++k) {
        const QString number = QStringLiteral("Label2(%1)").arg(k);
        QTest::newRow(qPrintable(number)) << number << "";
    }
}

void TstStartup::captions() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QWidget* control = keno_->control(name);
    QVERIFY(control != nullptr);
    QCOMPARE(captionOf(control), caption);
}

void TstStartup::enabledButtons_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("btnplay") << "btnplay" << false;
    QTest::newRow("btnbetdown") << "btnbetdown" << false;
    QTest::newRow("Btnbetup") << "Btnbetup" << true;
    QTest::newRow("btnquik") << "btnquik" << true;
    QTest::newRow("btnwcard") << "btnwcard" << true;
    QTest::newRow("BtnHelp") << "BtnHelp" << true;
    QTest::newRow("BtnExit") << "BtnExit" << true;
}

void TstStartup::enabledButtons() {
    QFETCH(QString, name);
    QFETCH(bool, enabled);
    QWidget* button = keno_->control(name);
    QVERIFY(button != nullptr);
    QCOMPARE(button->isEnabled(), enabled);
}

void TstStartup::bannerTimerRuns() {
    const QTimer& timer = *(*keno_)->ui().Timer1;
    QVERIFY(timer.isActive());
    QCOMPARE(timer.interval(), 2000);
    QVERIFY(!timer.isSingleShot());
}

// Every ball is hidden at the top left corner, its number label hidden 120 twips right of and
// below it.
void TstStartup::ballsAreHiddenAndParked_data() {
    QTest::addColumn<int>("k");
    for (int k = 1; k <= 20; ++k) {
        QTest::addRow("%d", k) << k;
    }
}

void TstStartup::ballsAreHiddenAndParked() {
    QFETCH(int, k);
    const auto index = static_cast<std::size_t>(k);
    controls::Shape* ball = (*keno_)->ui().Shpcir[index];
    controls::Label* number = (*keno_)->ui().Label2[index];
    QVERIFY(ball->isHidden());
    QVERIFY(number->isHidden());
    QCOMPARE(controls::twipsGeometry(ball), QRect(0, 0, 495, 495));
    QCOMPARE(ball->geometry(), QRect(0, 0, 33, 33));
    QCOMPARE(controls::twipsGeometry(number), QRect(120, 120, 255, 255));
    QCOMPARE(number->geometry(), QRect(8, 8, 17, 17));
}

// On screen the parking corner shows only the background: no white disc, no white label.
void TstStartup::noBallShowsOnScreen() {
    (*keno_)->show();
    QVERIFY(QTest::qWaitForWindowExposed(&**keno_));
    const QImage shot = grabImage((*keno_)->designArea());
    // The corner a parked ball would cover, short of the white "Spins :" caption at 16, 24.
    for (int y = 0; y < 33; ++y) {
        for (int x = 0; x < (y < 24 ? 33 : 16); ++x) {
            QCOMPARE(pixelAt(shot, QPoint(x, y)), QColor(0, 0, 128));
        }
    }
}

// The icon is set once the first frame is out, with every size the taskbar may ask for.
void TstStartup::windowIconAfterTheFirstFrame() {
    (*keno_)->show();
    QVERIFY(QTest::qWaitForWindowExposed(&**keno_));
    QTRY_VERIFY((*keno_)->testAttribute(Qt::WA_SetWindowIcon));
    QList<int> sizes;
    for (const QSize& size : (*keno_)->windowIcon().availableSizes()) {
        QCOMPARE(size.width(), size.height());
        sizes << size.width();
    }
    std::sort(sizes.begin(), sizes.end());
    QCOMPARE(sizes, QList<int>({16, 22, 24, 32, 48, 64, 128}));
}

namespace {
// Counts the window icon changes a widget goes through.
class IconChanges : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::WindowIconChange) {
            ++count;
        }
        return false;
    }
};
}  // namespace

// The icon is decoded and handed to the window system once, not at every paint: frames after the
// first leave it alone.
void TstStartup::windowIconSetOnce() {
    IconChanges changes;
    (*keno_)->installEventFilter(&changes);
    (*keno_)->show();
    QVERIFY(QTest::qWaitForWindowExposed(&**keno_));
    QTRY_VERIFY((*keno_)->testAttribute(Qt::WA_SetWindowIcon));
    QCoreApplication::processEvents();
    const int afterTheFirstFrame = changes.count;
    for (int frame = 0; frame < 5; ++frame) {
        (*keno_)->repaint();
        QCoreApplication::processEvents();
    }
    QCOMPARE(changes.count, afterTheFirstFrame);
}

void TstStartup::variables() {
    const game::FrmKeno& w = **keno_;
    QCOMPARE(w.uiState().BallBusy, std::int16_t{0});
    QCOMPARE(w.uiState().BannerFlag, std::int16_t{0});
    QCOMPARE(w.state().Money.units(), (100.00_usd).units());
    QCOMPARE(w.state().Bet.units(), (0.25_usd).units());
    QCOMPARE(w.state().LastWin.units(), 0);
    QCOMPARE(qint64{w.state().SpinCount}, 0);
    QCOMPARE(w.state().PickCount, std::int16_t{0});
    QVERIFY(w.state().PickBoard == decltype(w.state().PickBoard){});
    QVERIFY(w.state().DrawBoard == decltype(w.state().DrawBoard){});
    QVERIFY(w.state().QuickPicks == decltype(w.state().QuickPicks){});
}

// The load handler sets the money, bet, counters, timer, two buttons, balls and picks, and
// nothing else: run again on a window in the middle of a run, it leaves the rest alone.
void TstStartup::loadHandlerLeavesTheRestAsItIs() {
    game::FrmKeno& w = **keno_;
    // A game lost at five presses above the smallest bet (its draw marks the board), a quick
    // pick, a banner tick.
    keno_->pick({70, 71});
    keno_->setBet(testsupport::betAfter(5));
    w.BtnPlay_Click();
    w.BtnQuik_Click();
    w.Timer1_Timer();
    QVERIFY(w.state().Money < 100.00_usd);
    QCOMPARE(w.state().SpinCount, 1);
    QCOMPARE(w.state().PickCount, rules::kMaxPicks);
    QCOMPARE(w.uiState().BannerFlag, 1);
    w.ui().Timer1->stop();
    w.ui().btnplay->setEnabled(true);
    w.ui().btnbetdown->setEnabled(true);
    controls::setTwipsGeometry(w.ui().Shpcir[4], 6840, 5520, 495, 495);
    w.ui().Shpcir[4]->show();
    w.ui().Label2[4]->show();
    // What it must not touch.
    const auto drawBoard = w.state().DrawBoard;
    const auto quickPicks = w.state().QuickPicks;
    w.ui().btnquik->setEnabled(false);
    w.ui().PNLJACKPOT->setCaption(QStringLiteral("banner"));
    w.ui().LblSpinCount->setCaption(QStringLiteral("12"));
    w.ui().LblPickNum->setCaption(QStringLiteral("1"));
    w.ui().BtnPick[7]->setBackColor(0x0000FFFF);
    w.ui().Label2[4]->setCaption(QStringLiteral("7"));

    w.Form_Load();

    QCOMPARE(w.state().Money.units(), (100.00_usd).units());
    QCOMPARE(w.state().Bet.units(), (0.25_usd).units());
    QCOMPARE(qint64{w.state().SpinCount}, 0);
    QCOMPARE(w.state().PickCount, std::int16_t{0});
    QVERIFY(w.state().PickBoard == decltype(w.state().PickBoard){});
    QCOMPARE(w.uiState().BallBusy, std::int16_t{0});
    QCOMPARE(w.uiState().BannerFlag, std::int16_t{0});
    QVERIFY(w.ui().Timer1->isActive());
    QVERIFY(!w.ui().btnplay->isEnabled());
    QVERIFY(!w.ui().btnbetdown->isEnabled());
    QVERIFY(w.ui().Shpcir[4]->isHidden());
    QVERIFY(w.ui().Label2[4]->isHidden());
    QCOMPARE(controls::twipsGeometry(w.ui().Shpcir[4]), QRect(0, 0, 495, 495));
    QCOMPARE(w.ui().LblWinnings->caption(), QStringLiteral("$ 100.00"));
    QCOMPARE(w.ui().LblBet->caption(), QStringLiteral("$ .25"));

    QVERIFY(w.state().DrawBoard == drawBoard);
    QVERIFY(w.state().DrawBoard != decltype(w.state().DrawBoard){});
    QVERIFY(w.state().QuickPicks == quickPicks);
    QVERIFY(!w.ui().btnquik->isEnabled());
    QCOMPARE(w.ui().PNLJACKPOT->caption(), QStringLiteral("banner"));
    QCOMPARE(w.ui().LblSpinCount->caption(), QStringLiteral("12"));
    QCOMPARE(w.ui().LblPickNum->caption(), QStringLiteral("1"));
    QCOMPARE(w.ui().BtnPick[7]->BackColor(), controls::OleColor{0x0000FFFF});
    QCOMPARE(w.ui().Label2[4]->caption(), QStringLiteral("7"));
}

QTEST_MAIN(TstStartup)
#include "tst_startup.moc"
