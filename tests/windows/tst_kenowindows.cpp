// Tests of the main window's "Help !" and "Exit Game" buttons and the windows they open.
#include <QPushButton>
#include <QtTest>

#include "kenowindow.h"
#include "windows/frm_exit.h"
#include "windows/frmhelpmnu.h"

namespace {
// How many windows of type T exist and how many of them are shown, across the application.
template <typename T>
QPair<int, int> countWindows() {
    int existing = 0;
    int shown = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<T*>(widget)) {
            ++existing;
            shown += widget->isVisible() ? 1 : 0;
        }
    }
    return {existing, shown};
}
}  // namespace

class TstKenoWindows : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void helpTwiceShowsOneMenu();
    void exitGameShowsTheExitWindow();
};

void TstKenoWindows::helpTwiceShowsOneMenu() {
    testsupport::KenoWindow keno;
    keno->show();
    // The menu is built when it is first shown.
    QCOMPARE(countWindows<windows::FrmHelpMnu>(), qMakePair(0, 0));
    QTest::mouseClick(keno->ui().BtnHelp, Qt::LeftButton);
    QTest::mouseClick(keno->ui().BtnHelp, Qt::LeftButton);
    QCOMPARE(countWindows<windows::FrmHelpMnu>(), qMakePair(1, 1));
}

void TstKenoWindows::exitGameShowsTheExitWindow() {
    testsupport::KenoWindow keno;
    keno->show();
    QCOMPARE(countWindows<windows::Frm_Exit>(), qMakePair(0, 0));
    QTest::mouseClick(keno->ui().BtnExit, Qt::LeftButton);
    QCOMPARE(countWindows<windows::Frm_Exit>(), qMakePair(1, 1));

    // "Okay I'll Stay" only hides it and leaves the game as it was; "Exit Game" opens it again.
    const rules::Money money = keno->state().Money;
    const rules::Money bet = keno->state().Bet;
    auto* exitWindow = keno->findChild<windows::Frm_Exit*>();
    QTest::mouseClick(exitWindow->BtnCancel, Qt::LeftButton);
    QCOMPARE(countWindows<windows::Frm_Exit>(), qMakePair(1, 0));
    QVERIFY(keno->isVisible());
    QVERIFY(keno->state().Money == money);
    QVERIFY(keno->state().Bet == bet);
    QTest::mouseClick(keno->ui().BtnExit, Qt::LeftButton);
    QCOMPARE(countWindows<windows::Frm_Exit>(), qMakePair(1, 1));
}

QTEST_MAIN(TstKenoWindows)
#include "tst_kenowindows.moc"
