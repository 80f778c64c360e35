// Tests of what each button of the secondary windows shows and hides, pressed by the mouse or by
// the keyboard, of each window's tab order, and of the close boxes and Escape.
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "windows/frm_about.h"
#include "windows/frm_exit.h"
#include "windows/frm_help.h"
#include "windows/frmhelpmnu.h"
#include "windows/secondarywindows.h"

namespace {
// The windows as bits, so that a table row can name which are shown.
constexpr int Main = 1;
// Each value is 1 shifted by the window's place in windowsByBit(), here 1 << 1, so the constants
// and that list must change together.
constexpr int Menu = 2;
constexpr int Instructions = 4;
constexpr int About = 8;
constexpr int Exit = 16;

// How a row presses its button.
enum class Press { Mouse, Space, Enter, Return };
}  // namespace

// Lets a Press travel through a test data column. The macro specialises a Qt template, so it has
// to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Press)

class TstWindowButtons : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void buttonShowsAndHides_data();
    void buttonShowsAndHides();
    void tabOrder_data();
    void tabOrder();
    void showingTwiceLeavesOneWindow();
    void showingRestoresAMinimisedWindow();
    void closeBoxHides_data();
    void closeBoxHides();
    void exitWindowRefusesToClose();
    void startsHidden();

private:
    QList<QWidget*> windowsByBit() const;
    int shownNow() const;
    void showOnly(int shown);
    QPushButton* button(const QString& name) const;

    // windows_ is built with a raw pointer to this widget, so the order of the two members
    // matters: the later one is destroyed first.
    std::unique_ptr<QWidget> mainWindow_;
    std::unique_ptr<windows::SecondaryWindows> windows_;
};

// Qt Test runs this before every data row, so no row sees windows that an earlier one left open or
// moved. A plain QWidget is enough to stand for the main window.
void TstWindowButtons::init() {
    mainWindow_ = std::make_unique<QWidget>();
    windows_ = std::make_unique<windows::SecondaryWindows>(mainWindow_.get());
}

void TstWindowButtons::cleanup() {
    // The secondary windows go first, while the main window they were given still exists.
    windows_.reset();
    mainWindow_.reset();
}

// The place in this list is the bit number: the about window at index 3 belongs to About, 1 << 3 =
// 8.
QList<QWidget*> TstWindowButtons::windowsByBit() const {
    return {mainWindow_.get(), windows_->helpMenu(), windows_->instructions(), windows_->about(),
            windows_->exitConfirm()};
}

// Folds the visible windows into one mask: with only the main window and the about window shown,
// indexes 0 and 3 give 1 | 8 = 9.
int TstWindowButtons::shownNow() const {
    int shown = 0;
    const QList<QWidget*> all = windowsByBit();
    for (int i = 0; i < all.size(); ++i) {
        if (all[i]->isVisible()) {
            shown |= 1 << i;
        }
    }
    return shown;
}

// Sets every window, hiding those not in the mask. It calls setVisible directly, so a row's
// starting state does not depend on windows::showWindow.
void TstWindowButtons::showOnly(int shown) {
    const QList<QWidget*> all = windowsByBit();
    for (int i = 0; i < all.size(); ++i) {
        all[i]->setVisible((shown & (1 << i)) != 0);
    }
}

// The table is built anew at each call because init() replaces the windows. An unknown name gives
// a null pointer, which callers have to check.
QPushButton* TstWindowButtons::button(const QString& name) const {
    const QHash<QString, QPushButton*> buttons = {
        {"BtnAbout", windows_->helpMenu()->BtnAbout},
        {"BtnHelp", windows_->helpMenu()->BtnHelp},
        {"Command3", windows_->helpMenu()->Command3},
        {"Command1", windows_->instructions()->Command1},
        {"BtnReturnAbout", windows_->about()->BtnReturnAbout},
        {"BtnBye", windows_->exitConfirm()->BtnBye},
        {"BtnCancel", windows_->exitConfirm()->BtnCancel},
    };
    return buttons.value(name);
}

void TstWindowButtons::buttonShowsAndHides_data() {
    QTest::addColumn<int>("before");
    QTest::addColumn<QString>("button");
    QTest::addColumn<Press>("press");
    QTest::addColumn<int>("after");

    // Each row gives the masks before and after the press. BtnBye has no row, since its press
    // would end the test's process.
    const struct {
        const char* name;
        int before;
        const char* button;
        int after;
    } rows[] = {
        {"menu: about replaces the menu", Main | Menu, "BtnAbout", Main | About},
        {"menu: about already open stays one window", Main | Menu | About, "BtnAbout",
         Main | About},
        {"menu: instructions replace the menu", Main | Menu, "BtnHelp", Main | Instructions},
        {"menu: return hides the menu", Main | Menu, "Command3", Main},
        {"menu: return also hides instructions and about left open",
         Main | Menu | Instructions | About, "Command3", Main},
        {"menu: return leaves the exit window open", Main | Menu | Exit, "Command3", Main | Exit},
        {"instructions: return, the menu stays hidden", Main | Instructions, "Command1", Main},
        {"instructions: return also hides about and menu", Main | Menu | Instructions | About,
         "Command1", Main},
        {"about: return hides the help windows", Main | Menu | Instructions | About,
         "BtnReturnAbout", Main},
        {"about: return shows a hidden main window", About, "BtnReturnAbout", Main},
        {"about: return leaves the exit window open", Main | About | Exit, "BtnReturnAbout",
         Main | Exit},
        {"exit: stay hides only the exit window", Main | Menu | Exit, "BtnCancel", Main | Menu},
    };
    // Every row runs once for each way of pressing, 12 rows by 4 ways or 48 cases. Naming
    // std::pair in the first entry fixes the type of the others.
    for (const auto& [how, press] : {std::pair{"mouse", Press::Mouse},
                                     {"Space", Press::Space},
                                     {"Enter", Press::Enter},
                                     {"Return", Press::Return}}) {
        for (const auto& row : rows) {
            QTest::addRow("%s, by %s", row.name, how)
                << row.before << row.button << press << row.after;
        }
    }
}

void TstWindowButtons::buttonShowsAndHides() {
    QFETCH(int, before);
    QFETCH(QString, button);
    QFETCH(Press, press);
    QFETCH(int, after);

    showOnly(before);
    // Makes sure that the starting state was really reached, so that a wrong result below can be
    // put down to the press.
    QCOMPARE(shownNow(), before);
    // The fetched string hides the method of the same name, hence this->.
    QPushButton* pressed = this->button(button);
    QVERIFY(pressed);
    switch (press) {
        case Press::Mouse:
            QTest::mouseClick(pressed, Qt::LeftButton);
            break;
        case Press::Space:
            // The key is sent straight to this button, not to whichever widget has the focus.
            QTest::keyClick(pressed, Qt::Key_Space);
            break;
        case Press::Enter:
            QTest::keyClick(pressed, Qt::Key_Enter);
            break;
        case Press::Return:
            QTest::keyClick(pressed, Qt::Key_Return);
            break;
    }
    // The whole mask is compared, so a window that opens or closes without being expected fails
    // the row too.
    QCOMPARE(shownNow(), after);
}

void TstWindowButtons::tabOrder_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<QStringList>("order");

    // Top to bottom, left to right; Tab goes round from the last button to the first.
    QTest::newRow("help menu") << Menu << QStringList{"BtnAbout", "BtnHelp", "Command3"};
    QTest::newRow("instructions") << Instructions << QStringList{"Command1"};
    QTest::newRow("about") << About << QStringList{"BtnReturnAbout"};
    QTest::newRow("exit") << Exit << QStringList{"BtnBye", "BtnCancel"};
}

void TstWindowButtons::tabOrder() {
    QFETCH(int, window);
    QFETCH(QStringList, order);

    // Turns a mask of one bit into its list index: Instructions, 4, has two trailing zero bits and
    // gives index 2. A mask of 0 would give 32, far outside the list.
    QWidget* shown = windowsByBit()[qCountTrailingZeroBits(static_cast<quint32>(window))];
    windows::showWindow(shown);
    // QApplication::focusWidget() is only of use once the window is active; before that it may be
    // null.
    QVERIFY(QTest::qWaitForWindowActive(shown));
    const auto focusName = [&] {
        for (const QString& name : order) {
            if (button(name) == QApplication::focusWidget()) {
                return name;
            }
        }
        // A stop outside the expected order gets a name of its own, so it shows up in the
        // comparison instead of being passed over.
        return QStringLiteral("(another widget)");
    };
    // Starting on the first button makes the first Tab land on the second one.
    button(order.first())->setFocus(Qt::TabFocusReason);
    QStringList forwards;
    QStringList backwards;
    for (int i = 0; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forwards << focusName();
    }
    // As many Tabs as there are buttons have led back to the first, so the way backwards starts
    // from the same place.
    for (int i = 0; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        backwards << focusName();
    }
    // For the help menu this is BtnHelp, Command3, BtnAbout; a window with one button simply
    // expects that button again.
    QStringList expectedForwards = order.mid(1) << order.first();
    QStringList expectedBackwards = expectedForwards;
    std::reverse(expectedBackwards.begin(), expectedBackwards.end());
    // Reversing gives BtnAbout, Command3, BtnHelp. Moving the first name to the end gives
    // Command3, BtnHelp, BtnAbout, the order Shift+Tab takes from the first button.
    expectedBackwards = expectedBackwards.mid(1) << expectedBackwards.first();
    QCOMPARE(forwards, expectedForwards);
    QCOMPARE(backwards, expectedBackwards);
}

void TstWindowButtons::showingTwiceLeavesOneWindow() {
    const QList<QWidget*> all = windowsByBit();
    for (QWidget* window : all.mid(1)) {
        // topLevelWidgets() lists hidden windows too, so a second copy would raise the count even
        // if it were never shown.
        const int before = static_cast<int>(QApplication::topLevelWidgets().size());
        windows::showWindow(window);
        windows::showWindow(window);
        QVERIFY(window->isVisible());
        QCOMPARE(QApplication::topLevelWidgets().size(), before);
    }
    // The main window was skipped by mid(1) and never shown, so its bit is missing.
    QCOMPARE(shownNow(), Menu | Instructions | About | Exit);
}

void TstWindowButtons::showingRestoresAMinimisedWindow() {
    // Without a taskbar entry a minimised help menu could only come back through "Help !".
    windows::FrmHelpMnu* menu = windows_->helpMenu();
    windows::showWindow(menu);
    menu->setWindowState(Qt::WindowMinimized);
    QVERIFY(menu->isMinimized());
    windows::showWindow(menu);
    QVERIFY(!menu->isMinimized());
    // A minimised window still counts as visible in Qt, so this check alone would not prove that
    // it was restored.
    QVERIFY(menu->isVisible());
}

// The exit window is left out because it refuses to close; exitWindowRefusesToClose() covers it.
void TstWindowButtons::closeBoxHides_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<bool>("byEscape");
    for (const auto& [name, window] :
         {std::pair{"help menu", Menu}, {"instructions", Instructions}, {"about", About}}) {
        QTest::addRow("%s, by its close box", name) << window << false;
        QTest::addRow("%s, by Escape", name) << window << true;
    }
}

void TstWindowButtons::closeBoxHides() {
    QFETCH(int, window);
    QFETCH(bool, byEscape);
    // Closing takes the window off the screen as hiding does; it is neither destroyed nor moved.
    // Escape closes it as the close box does.
    showOnly(window);
    QWidget* closed = windowsByBit()[qCountTrailingZeroBits(static_cast<quint32>(window))];
    const QPoint pos = closed->pos();
    // QPointer turns null when its widget is destroyed, which a raw pointer would not show.
    const QPointer<QWidget> alive(closed);
    if (byEscape) {
        // Escape is sent once the window is active, as it would be for a player.
        closed->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(closed));
        QTest::keyClick(closed, Qt::Key_Escape);
    } else {
        QVERIFY(closed->close());
    }
    // Carries out any deletion the close may have scheduled with deleteLater(). Without this, such
    // a window would still be alive at the next check and the test would pass.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(alive);
    QCOMPARE(shownNow(), 0);

    windows::showWindow(closed);
    QCOMPARE(shownNow(), window);
    QCOMPARE(closed->pos(), pos);
}

void TstWindowButtons::exitWindowRefusesToClose() {
    showOnly(Main | Exit);
    // close() returns false when the window turns the close event down.
    QVERIFY(!windows_->exitConfirm()->close());
    QCOMPARE(shownNow(), Main | Exit);
    QTest::mouseClick(windows_->exitConfirm()->BtnCancel, Qt::LeftButton);
    QCOMPARE(shownNow(), Main);
    // After the refused close and the button's hiding, the same window must still open again.
    windows::showWindow(windows_->exitConfirm());
    QCOMPARE(shownNow(), Main | Exit);
}

void TstWindowButtons::startsHidden() {
    mainWindow_->show();
    // Showing the main window must not bring up any of the others, so only its own bit is set.
    QCOMPARE(shownNow(), Main);
}

QTEST_MAIN(TstWindowButtons)
#include "tst_windowbuttons.moc"
