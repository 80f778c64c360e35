// Tests of the main window by keyboard alone, through real key events: the board's one tab stop
// and its arrow keys, picking by Space and Enter, the focus mark, the focus after a game, the
// window's tab order, F1, Ctrl+Q and the command keys, and a whole game with the help and exit
// windows opened and left.
#include <QApplication>
#include <QPushButton>
#include <QtTest>

#include "activewindow.h"
#include "candidates.h"
#include "controls/command3d.h"
#include "controls/label.h"
#include "controls/panel3d.h"
#include "examples.h"
#include "game/celllooks.h"
#include "imageprobe.h"
#include "kenowindow.h"
#include "rules/amountformat.h"
#include "rules/bet.h"
#include "rules/win.h"
#include "services/messagebox.h"
#include "windows/frm_exit.h"
#include "windows/frmhelpmnu.h"
#include "windows/secondarywindows.h"

using testsupport::KenoWindow;
using testsupport::showActive;

namespace {

using testsupport::betAfter;

QString dollars(rules::Money amount) {
    return QString::fromStdString(rules::formatDollar(amount));
}

const QString kMaximumText = QStringLiteral("You Have Reached the Maximum Amount of Numbers");

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// Presses Tab until `target` has the focus, at most `presses` times; true when it got there.
bool tabTo(QWidget* target, int presses) {
    for (int i = 0; i < presses && QApplication::focusWidget() != target; ++i) {
        press(Qt::Key_Tab);
    }
    return QApplication::focusWidget() == target;
}

void pressAll(const QList<Qt::Key>& keys) {
    for (const Qt::Key key : keys) {
        press(key);
    }
}

// Which board cell or named control has the focus: "cell 41", "btnplay", or the object name of
// any other widget.
QString focusName(KenoWindow& w) {
    QWidget* focus = QApplication::focusWidget();
    for (int n = 1; n <= 80; ++n) {
        if (focus == w->ui().BtnPick[n]) {
            return QStringLiteral("cell %1").arg(n);
        }
    }
    for (const char* name :
         {"btnquik", "btnwcard", "Btnbetup", "btnbetdown", "btnplay", "BtnHelp", "BtnExit"}) {
        if (focus == w.control(QLatin1String(name))) {
            return QLatin1String(name);
        }
    }
    return focus != nullptr ? QString::fromLatin1(focus->metaObject()->className())
                            : QStringLiteral("(none)");
}

QList<int> pickedNumbers(KenoWindow& w) {
    QList<int> picked;
    for (int n = 1; n <= 80; ++n) {
        if (w->state().picked(n)) {
            picked << n;
        }
    }
    return picked;
}

// The cells that Tab can reach: the board's one tab stop.
QList<int> tabStops(KenoWindow& w) {
    QList<int> stops;
    for (int n = 1; n <= 80; ++n) {
        if ((w->ui().BtnPick[n]->focusPolicy() & Qt::TabFocus) != 0) {
            stops << n;
        }
    }
    return stops;
}

}  // namespace

Q_DECLARE_METATYPE(game::CellLook)

class TestKeyboard : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensWithTheFocusOnTheBoard();
    void arrowsWalkTheGrid_data();
    void arrowsWalkTheGrid();
    void spaceAndEnterPick_data();
    void spaceAndEnterPick();
    void heldKeyPicksOnce();
    void keysDuringABallRevealAreDropped();
    void focusMarkFollowsTheKeyboard_data();
    void focusMarkFollowsTheKeyboard();
    void focusAfterAGame_data();
    void focusAfterAGame();
    void focusMarkKeepsEveryLook_data();
    void focusMarkKeepsEveryLook();
    void tabOrder_data();
    void tabOrder();
    void buttonsPressByKey_data();
    void buttonsPressByKey();
    void buttonShortcuts_data();
    void buttonShortcuts();
    void commandKeys_data();
    void commandKeys();
    void wholeGameByKeyboard();
};

void TestKeyboard::opensWithTheFocusOnTheBoard() {
    KenoWindow w;
    QVERIFY(showActive(&*w));
    QCOMPARE(focusName(w), QStringLiteral("cell 1"));
    QCOMPARE(tabStops(w), QList<int>{1});
    // Nothing was typed yet: no mark.
    QVERIFY(!w->ui().BtnPick[1]->focusMarkShown());
}

void TestKeyboard::arrowsWalkTheGrid_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<QList<Qt::Key>>("keys");
    QTest::addColumn<int>("to");

    using K = QList<Qt::Key>;
    QTest::newRow("right along a row") << 1 << K{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right} << 4;
    QTest::newRow("left along a row") << 15 << K{Qt::Key_Left, Qt::Key_Left} << 13;
    QTest::newRow("down a column") << 3 << K{Qt::Key_Down, Qt::Key_Down} << 23;
    QTest::newRow("up a column") << 77 << K{Qt::Key_Up} << 67;
    QTest::newRow("down across the banner") << 31 << K{Qt::Key_Down} << 41;
    QTest::newRow("up across the banner") << 50 << K{Qt::Key_Up} << 40;
    QTest::newRow("left edge stops") << 41 << K{Qt::Key_Left} << 41;
    QTest::newRow("right edge stops, no wrap to the next row") << 30 << K{Qt::Key_Right} << 30;
    QTest::newRow("left edge stops, no wrap to the row above") << 11 << K{Qt::Key_Left} << 11;
    QTest::newRow("top edge stops") << 6 << K{Qt::Key_Up} << 6;
    QTest::newRow("bottom edge stops") << 75 << K{Qt::Key_Down} << 75;
    QTest::newRow("a stop at the edge, then on")
        << 2 << K{Qt::Key_Up, Qt::Key_Up, Qt::Key_Down} << 12;
    QTest::newRow("corner to corner")
        << 1 << K{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right,
                  Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right,
                  Qt::Key_Down,  Qt::Key_Down,  Qt::Key_Down,  Qt::Key_Down,  Qt::Key_Down,
                  Qt::Key_Down,  Qt::Key_Down,  Qt::Key_Down}
        << 80;
}

void TestKeyboard::arrowsWalkTheGrid() {
    QFETCH(int, from);
    QFETCH(QList<Qt::Key>, keys);
    QFETCH(int, to);

    KenoWindow w;
    QVERIFY(showActive(&*w));
    w->ui().BtnPick[from]->setFocus(Qt::OtherFocusReason);
    pressAll(keys);
    QCOMPARE(focusName(w), QStringLiteral("cell %1").arg(to));
    // The board stays one tab stop, at the cell the arrows reached; walking picks nothing.
    QCOMPARE(tabStops(w), QList<int>{to});
    QCOMPARE(pickedNumbers(w), QList<int>{});
    QVERIFY(w->ui().BtnPick[to]->focusMarkShown());
}

void TestKeyboard::spaceAndEnterPick_data() {
    QTest::addColumn<QList<int>>("cells");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QList<int>>("picked");
    QTest::addColumn<bool>("playEnabled");
    QTest::addColumn<QStringList>("boxes");

    const QList<int> most = testsupport::range(1, rules::kMaxPicks);
    QList<int> oneTakenBack = most;
    oneTakenBack.removeOne(5);
    for (const auto& [name, key] : {std::pair{"Space", Qt::Key_Space},
                                    {"Enter", Qt::Key_Enter},
                                    {"Return", Qt::Key_Return}}) {
        QTest::addRow("%s picks", name)
            << QList<int>{12} << key << QList<int>{12} << false << QStringList{};
        QTest::addRow("%s picks two, play comes on", name)
            << QList<int>{12, 41} << key << QList<int>{12, 41} << true << QStringList{};
        QTest::addRow("%s takes a pick back", name)
            << QList<int>{12, 41, 12} << key << QList<int>{41} << false << QStringList{};
        QTest::addRow("%s: one more than the most is refused with its box", name)
            << most + QList<int>{80} << key << most << true << QStringList{kMaximumText};
        QTest::addRow("%s takes one of the most back", name)
            << most + QList<int>{5} << key << oneTakenBack << true << QStringList{};
    }
}

void TestKeyboard::spaceAndEnterPick() {
    QFETCH(QList<int>, cells);
    QFETCH(Qt::Key, key);
    QFETCH(QList<int>, picked);
    QFETCH(bool, playEnabled);
    QFETCH(QStringList, boxes);

    services::MessageRecorder recorder;
    KenoWindow w;
    QVERIFY(showActive(&*w));
    for (const int n : cells) {
        w->ui().BtnPick[n]->setFocus(Qt::OtherFocusReason);
        press(key);
    }
    QCOMPARE(pickedNumbers(w), picked);
    QCOMPARE(int(w->state().PickCount), int(picked.size()));
    QCOMPARE(qobject_cast<controls::Label*>(w.control("LblPickNum"))->caption(),
             QString::number(picked.size()));
    QCOMPARE(w->ui().btnplay->isEnabled(), playEnabled);
    QStringList shown;
    for (const services::ShownMessage& message : recorder.messages()) {
        shown << message.text;
    }
    QCOMPARE(shown, boxes);
}

void TestKeyboard::heldKeyPicksOnce() {
    KenoWindow w;
    QVERIFY(showActive(&*w));
    w->ui().BtnPick[7]->setFocus(Qt::OtherFocusReason);
    // A held Space: one press, then the keyboard's repeats.
    QKeyEvent first(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(w->ui().BtnPick[7], &first);
    for (int i = 0; i < 3; ++i) {
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "),
                         true);
        QApplication::sendEvent(w->ui().BtnPick[7], &repeat);
    }
    QCOMPARE(pickedNumbers(w), QList<int>{7});
}

void TestKeyboard::keysDuringABallRevealAreDropped() {
    // A game on an empty card: Space on cell 7 during its first ball picks nothing; after it,
    // Space picks 7.
    KenoWindow w;
    QVERIFY(showActive(&*w));
    w->ui().BtnPick[7]->setFocus(Qt::OtherFocusReason);
    QList<int> pickedDuringTheBall = {-1};
    w.device().setDuringSound([&](int sound) {
        if (sound == 0) {
            press(Qt::Key_Space);
            pickedDuringTheBall = pickedNumbers(w);
        }
    });
    w->BtnPlay_Click();
    QCOMPARE(pickedDuringTheBall, QList<int>{});
    w->ui().BtnPick[7]->setFocus(Qt::OtherFocusReason);
    press(Qt::Key_Space);
    QCOMPARE(pickedNumbers(w), QList<int>{7});
}

void TestKeyboard::focusMarkFollowsTheKeyboard_data() {
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("markShown");

    // Steps: "click N" clicks cell N with the mouse; a key name presses that key.
    QTest::newRow("an arrow key shows it") << "Right" << true;
    QTest::newRow("Space shows it") << "Space" << true;
    QTest::newRow("a click hides it") << "Right;click 20" << false;
    QTest::newRow("a click, then a key, shows it again") << "Right;click 20;Down" << true;
    QTest::newRow("tabbing back to the board shows it") << "click 20;Tab;Backtab" << true;
    QTest::newRow("clicking back into the board shows none") << "Right;Tab;click 20" << false;
}

void TestKeyboard::focusMarkFollowsTheKeyboard() {
    QFETCH(QString, steps);
    QFETCH(bool, markShown);

    KenoWindow w;
    QVERIFY(showActive(&*w));
    const QHash<QString, Qt::Key> keys = {{"Right", Qt::Key_Right},
                                          {"Down", Qt::Key_Down},
                                          {"Space", Qt::Key_Space},
                                          {"Tab", Qt::Key_Tab},
                                          {"Backtab", Qt::Key_Backtab}};
    for (const QString& step : steps.split(u';')) {
        if (step.startsWith(u"click ")) {
            QTest::mouseClick(w->ui().BtnPick[step.mid(6).toInt()], Qt::LeftButton);
        } else {
            press(keys.value(step));
        }
    }
    auto* cell = qobject_cast<controls::Panel3D*>(QApplication::focusWidget());
    QVERIFY2(cell != nullptr, qPrintable(focusName(w)));
    QCOMPARE(cell->focusMarkShown(), markShown);
}

void TestKeyboard::focusAfterAGame_data() {
    QTest::addColumn<bool>("byKeyboard");
    QTest::newRow("played by the mouse") << false;
    QTest::newRow("played by the keyboard") << true;
}

// The play button, disabled by its own press, hands the focus on to the board while the game
// runs; the game gives it back, so that Enter plays the same card again and never touches it.
void TestKeyboard::focusAfterAGame() {
    QFETCH(bool, byKeyboard);

    const QList<int> misses = {41, 42, 43, 44, 45, 46, 47, 48, 49,
                               50, 51, 52, 53, 54, 55, 56, 57, 58};
    KenoWindow w(testsupport::drawValues(QList<int>{3, 4} + misses + QList<int>{3, 4} + misses));
    QVERIFY(showActive(&*w));
    for (const int n : {1, 2}) {
        QTest::mouseClick(w->ui().BtnPick[n], Qt::LeftButton);
    }
    if (byKeyboard) {
        QVERIFY(tabTo(w->ui().btnplay, 8));
        press(Qt::Key_Space);
    } else {
        QTest::mouseClick(w->ui().btnplay, Qt::LeftButton);
    }
    QCOMPARE(int(w->state().SpinCount), 1);
    // No cell has the focus, so none shows its mark.
    QCOMPARE(focusName(w), QStringLiteral("btnplay"));

    press(Qt::Key_Enter);
    QCOMPARE(int(w->state().SpinCount), 2);
    QCOMPARE(pickedNumbers(w), (QList<int>{1, 2}));
    QCOMPARE(focusName(w), QStringLiteral("btnplay"));
}

void TestKeyboard::focusMarkKeepsEveryLook_data() {
    QTest::addColumn<game::CellLook>("look");
    QTest::newRow("unpicked") << game::looks::kUnpickedRepaint;
    QTest::newRow("unpicked, near-black") << game::looks::kUnpickedBelowMaximum;
    QTest::newRow("picked") << game::looks::kPickedByClick;
    QTest::newRow("hit") << game::looks::kHit;
    QTest::newRow("drawn") << game::looks::kDrawn;
}

// The mark is a ring inside the bevels: every pixel outside it (the bevels, the background at
// the centre, the number) stays as the look paints it, and the ring itself shows on each
// background.
void TestKeyboard::focusMarkKeepsEveryLook() {
    QFETCH(game::CellLook, look);

    KenoWindow w;
    QVERIFY(showActive(&*w));
    controls::Panel3D* cell = w->ui().BtnPick[45];
    game::paintCell(*cell, look);
    const QImage plain = testsupport::grabImage(cell);
    w->ui().BtnPick[44]->setFocus(Qt::OtherFocusReason);
    press(Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), cell);
    QVERIFY(cell->focusMarkShown());
    const QImage marked = testsupport::grabImage(cell);
    QCOMPARE(marked.size(), plain.size());

    const qreal ratio = plain.devicePixelRatio();
    const QRect outer =
        QRect(QPoint(0, 0), plain.size())
            .adjusted(qRound(3 * ratio), qRound(3 * ratio), -qRound(3 * ratio), -qRound(3 * ratio));
    const QRect inner = outer.adjusted(qRound(3 * ratio), qRound(3 * ratio), -qRound(3 * ratio),
                                       -qRound(3 * ratio));
    int changedInRing = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            const bool inRing = outer.contains(x, y) && !inner.contains(x, y);
            const bool changed = plain.pixel(x, y) != marked.pixel(x, y);
            if (changed && !inRing) {
                QFAIL(qPrintable(
                    QStringLiteral("pixel %1,%2 outside the ring changed").arg(x).arg(y)));
            }
            changedInRing += changed ? 1 : 0;
        }
    }
    // Most of the ring differs from the background it lies on, whatever the colour.
    const int ringPixels = outer.width() * outer.height() - inner.width() * inner.height();
    QVERIFY2(changedInRing * 3 > ringPixels,
             qPrintable(QStringLiteral("%1 of %2").arg(changedInRing).arg(ringPixels)));
}

void TestKeyboard::tabOrder_data() {
    QTest::addColumn<bool>("readyToPlay");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QStringList>("stops");

    const QStringList all = {"btnquik", "btnwcard", "Btnbetup", "btnbetdown",
                             "btnplay", "BtnHelp",  "BtnExit",  "cell 1"};
    QStringList atStart = all;
    atStart.removeAll(QStringLiteral("btnbetdown"));
    atStart.removeAll(QStringLiteral("btnplay"));
    QStringList backwards = all;
    std::reverse(backwards.begin(), backwards.end() - 1);
    QTest::newRow("at start Tab passes over the disabled buttons")
        << false << Qt::Key_Tab << atStart;
    QTest::newRow("ready to play, Tab") << true << Qt::Key_Tab << all;
    QTest::newRow("ready to play, Shift+Tab") << true << Qt::Key_Backtab << backwards;
}

void TestKeyboard::tabOrder() {
    QFETCH(bool, readyToPlay);
    QFETCH(Qt::Key, key);
    QFETCH(QStringList, stops);

    KenoWindow w;
    if (readyToPlay) {
        w->BtnPick_Click(1);
        w->BtnPick_Click(2);
        w->BtnBetUp_Click();
    }
    QVERIFY(showActive(&*w));
    QCOMPARE(focusName(w), QStringLiteral("cell 1"));
    QStringList seen;
    for (int i = 0; i < stops.size(); ++i) {
        press(key);
        seen << focusName(w);
    }
    QCOMPARE(seen, stops);
}

void TestKeyboard::buttonsPressByKey_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("betAfter");

    for (const auto& [name, key] : {std::pair{"Space", Qt::Key_Space},
                                    {"Enter", Qt::Key_Enter},
                                    {"Return", Qt::Key_Return}}) {
        QTest::addRow("Bet Up by %s", name) << "Btnbetup" << key << dollars(betAfter(2));
        QTest::addRow("Bet Down by %s", name) << "btnbetdown" << key << dollars(betAfter(0));
    }
}

// The 3-D command buttons press by Space, Enter and Return alike.
void TestKeyboard::buttonsPressByKey() {
    QFETCH(QString, button);
    QFETCH(Qt::Key, key);
    QFETCH(QString, betAfter);

    KenoWindow w;
    w->BtnBetUp_Click();
    QVERIFY(showActive(&*w));
    w.control(button)->setFocus(Qt::TabFocusReason);
    press(key);
    QCOMPARE(qobject_cast<controls::Label*>(w.control("LblBet"))->caption(), betAfter);
}

void TestKeyboard::buttonShortcuts_data() {
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("opens");
    for (const auto& [name, key, button, opens] :
         {std::tuple{"F1", QKeySequence(Qt::Key_F1), "BtnHelp", "help menu"},
          {"Ctrl+Q", QKeySequence(Qt::CTRL | Qt::Key_Q), "BtnExit", "exit window"}}) {
        QTest::addRow("%s between games", name) << key << button << true << opens;
        QTest::addRow("%s while a game runs, with its button disabled", name)
            << key << button << false << "";
    }
}

// F1 presses "Help !" and Ctrl+Q "Exit Game", and like the buttons they do nothing while a game
// runs.
void TestKeyboard::buttonShortcuts() {
    QFETCH(QKeySequence, key);
    QFETCH(QString, button);
    QFETCH(bool, enabled);
    QFETCH(QString, opens);

    KenoWindow w;
    QVERIFY(showActive(&*w));
    auto* pressed = qobject_cast<QAbstractButton*>(w.control(button));
    QVERIFY(pressed != nullptr);
    pressed->setEnabled(enabled);
    QTest::keySequence(&*w, key);
    // Like a click of the button, the shortcut presses it visibly before it opens the window: the
    // button is down at once, and the window opens when it comes up.
    QCOMPARE(pressed->isDown(), enabled);
    QTRY_VERIFY(!pressed->isDown());
    QCoreApplication::processEvents();
    windows::SecondaryWindows& windows = w->secondaryWindows();
    QCOMPARE(windows.helpMenu()->isVisible(), opens == QLatin1String("help menu"));
    QCOMPARE(windows.exitConfirm()->isVisible(), opens == QLatin1String("exit window"));
}

void TestKeyboard::commandKeys_data() {
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<bool>("asksForANewGame");
    QTest::addColumn<bool>("soundOnAfter");
    QTest::newRow("Ctrl+N") << QKeySequence(Qt::CTRL | Qt::Key_N) << true << true;
    QTest::newRow("F2") << QKeySequence(Qt::Key_F2) << true << true;
    QTest::newRow("Ctrl+M") << QKeySequence(Qt::CTRL | Qt::Key_M) << false << false;
}

// The window's keys reach the player's commands: Ctrl+N and F2 the new game, Ctrl+M the sound.
void TestKeyboard::commandKeys() {
    QFETCH(QKeySequence, key);
    QFETCH(bool, asksForANewGame);
    QFETCH(bool, soundOnAfter);

    services::MessageRecorder recorder;
    recorder.answer(false);
    KenoWindow w;
    QVERIFY(showActive(&*w));
    QTest::keySequence(&*w, key);
    QCOMPARE(recorder.messages().size(), asksForANewGame ? 1 : 0);
    QCOMPARE(w.program().soundEffects().soundOn(), soundOnAfter);
}

// Pick, bet up and down, play, read the result, open and leave the help and exit windows: no
// mouse anywhere.
void TestKeyboard::wholeGameByKeyboard() {
    services::MessageRecorder recorder;
    // The draw: 2 and 12 first, so that both picks hit.
    KenoWindow w(testsupport::drawValues(
        {2, 12, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58}));
    QVERIFY(showActive(&*w));

    pressAll({Qt::Key_Right, Qt::Key_Space, Qt::Key_Down, Qt::Key_Enter});
    QCOMPARE(pickedNumbers(w), (QList<int>{2, 12}));
    // Tab to Bet Up, raise twice, Tab to Bet Down, lower once: a step above the smallest bet.
    pressAll({Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space, Qt::Key_Space, Qt::Key_Tab,
              Qt::Key_Space});
    const rules::Money bet = rules::loweredBet(betAfter(2));
    QCOMPARE(qobject_cast<controls::Label*>(w.control("LblBet"))->caption(), dollars(bet));
    press(Qt::Key_Tab);
    QCOMPARE(focusName(w), QStringLiteral("btnplay"));
    press(Qt::Key_Space);
    // Two of two, paid as the rules pay it.
    const rules::Win win = rules::settleWin(2, 2, bet, rules::kStartingMoney - bet);
    QCOMPARE(int(w->state().SpinCount), 1);
    QCOMPARE(qobject_cast<controls::Label*>(w.control("Lbllastwin"))->caption(),
             QString::fromStdString(rules::formatZeroLed(win.amount)));
    QCOMPARE(qobject_cast<controls::Label*>(w.control("LblWinnings"))->caption(),
             dollars(win.moneyAfter));

    // F1, then the help menu's "Return To Game." by Tab and Enter.
    press(Qt::Key_F1);
    windows::FrmHelpMnu* menu = w->secondaryWindows().helpMenu();
    QTRY_VERIFY(menu->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), menu);
    QVERIFY(tabTo(menu->Command3, 3));
    press(Qt::Key_Enter);
    QVERIFY(!menu->isVisible());

    // Back in the main window: Tab to "Exit Game", open it, and stay.
    QVERIFY(showActive(&*w));
    QVERIFY(tabTo(w->ui().BtnExit, 10));
    press(Qt::Key_Space);
    windows::Frm_Exit* exitWindow = w->secondaryWindows().exitConfirm();
    QVERIFY(exitWindow->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), exitWindow);
    QVERIFY(tabTo(exitWindow->BtnCancel, 2));
    press(Qt::Key_Return);
    QVERIFY(!exitWindow->isVisible());
    QCOMPARE(recorder.messages(), QList<services::ShownMessage>());
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
