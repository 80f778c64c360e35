// Tests of the exit window's keys: it opens with the focus on "Okay I'll Stay", so Space and
// Enter right after it opens keep the game, Escape presses "Okay I'll Stay", and "See Ya !" is
// pressed from the keyboard only after the focus has been moved to it.
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "windows/frm_exit.h"
#include "windows/secondarywindows.h"

namespace {
// A key pressed on the keyboard: it goes to the widget with the focus.
void pressKey(Qt::Key key) {
    QTest::keyClick(static_cast<QWidget*>(nullptr), key);
}
}  // namespace

class TstExitKeys : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void keysRightAfterOpening_data();
    void keysRightAfterOpening();
    void focusStartsOnStayAtEveryOpening();
    void seeYaFromTheKeyboardTakesTheFocusFirst();

private:
    void openExitWindow();

    std::unique_ptr<QWidget> mainWindow_;
    std::unique_ptr<windows::SecondaryWindows> windows_;
    windows::Frm_Exit* exit_ = nullptr;
    std::unique_ptr<QSignalSpy> byes_;
    std::unique_ptr<QSignalSpy> stays_;
};

void TstExitKeys::init() {
    mainWindow_ = std::make_unique<QWidget>();
    windows_ = std::make_unique<windows::SecondaryWindows>(mainWindow_.get());
    exit_ = windows_->exitConfirm();
    // "See Ya !" would end this test's process: it only counts its presses here.
    QObject::disconnect(exit_->BtnBye, &QPushButton::clicked, nullptr, nullptr);
    byes_ = std::make_unique<QSignalSpy>(exit_->BtnBye, &QPushButton::clicked);
    stays_ = std::make_unique<QSignalSpy>(exit_->BtnCancel, &QPushButton::clicked);
    mainWindow_->show();
}

void TstExitKeys::cleanup() {
    byes_.reset();
    stays_.reset();
    windows_.reset();
    mainWindow_.reset();
}

// Opens the exit window from the active main window, as "Exit Game" does, and waits until it has
// the keyboard.
void TstExitKeys::openExitWindow() {
    mainWindow_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(mainWindow_.get()));
    windows::showWindow(exit_);
    QTRY_COMPARE(QApplication::activeWindow(), exit_);
}

void TstExitKeys::keysRightAfterOpening_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

// Each key presses "Okay I'll Stay" once: the exit window hides and the game goes on.
void TstExitKeys::keysRightAfterOpening() {
    QFETCH(int, key);
    openExitWindow();
    QCOMPARE(QApplication::focusWidget(), exit_->BtnCancel);
    pressKey(Qt::Key(key));
    QTRY_VERIFY(!exit_->isVisible());
    QCOMPARE(stays_->count(), 1);
    QCOMPARE(byes_->count(), 0);
    QVERIFY(mainWindow_->isVisible());
}

// Also when the focus was moved to "See Ya !" before the window was left, and when Escape is
// pressed with the focus there.
void TstExitKeys::focusStartsOnStayAtEveryOpening() {
    openExitWindow();
    exit_->BtnBye->setFocus(Qt::TabFocusReason);
    pressKey(Qt::Key_Escape);
    QTRY_VERIFY(!exit_->isVisible());
    QCOMPARE(byes_->count(), 0);
    openExitWindow();
    QCOMPARE(QApplication::focusWidget(), exit_->BtnCancel);
    pressKey(Qt::Key_Space);
    QTRY_VERIFY(!exit_->isVisible());
    QCOMPARE(stays_->count(), 2);
    QCOMPARE(byes_->count(), 0);
}

void TstExitKeys::seeYaFromTheKeyboardTakesTheFocusFirst() {
    openExitWindow();
    pressKey(Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), exit_->BtnBye);
    pressKey(Qt::Key_Return);
    QCOMPARE(byes_->count(), 1);
    QCOMPARE(stays_->count(), 0);
}

QTEST_MAIN(TstExitKeys)
#include "tst_exitkeys.moc"
