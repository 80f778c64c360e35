// Tests of what each button of the secondary windows shows and hides, and of the close boxes.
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
constexpr int Menu = 2;
constexpr int Instructions = 4;
constexpr int About = 8;
constexpr int Exit = 16;
}  // namespace

class TstWindowButtons : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void buttonShowsAndHides_data();
    void buttonShowsAndHides();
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

    std::unique_ptr<QWidget> mainWindow_;
    std::unique_ptr<windows::SecondaryWindows> windows_;
};

void TstWindowButtons::init() {
    mainWindow_ = std::make_unique<QWidget>();
    windows_ = std::make_unique<windows::SecondaryWindows>(mainWindow_.get());
}

void TstWindowButtons::cleanup() {
    windows_.reset();
    mainWindow_.reset();
}

QList<QWidget*> TstWindowButtons::windowsByBit() const {
    return {mainWindow_.get(), windows_->helpMenu(), windows_->instructions(), windows_->about(),
            windows_->exitConfirm()};
}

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

void TstWindowButtons::showOnly(int shown) {
    const QList<QWidget*> all = windowsByBit();
    for (int i = 0; i < all.size(); ++i) {
        all[i]->setVisible((shown & (1 << i)) != 0);
    }
}

QPushButton* TstWindowButtons::button(const QString& name) const {
    const QHash<QString, QPushButton*> buttons = {
        {"BtnAbout", windows_->helpMenu()->BtnAbout},
        {"BtnHelp", windows_->helpMenu()->BtnHelp},
        {"Command3", windows_->helpMenu()->Command3},
        {"Command1", windows_->instructions()->Command1},
        {"BtnReturnAbout", windows_->about()->BtnReturnAbout},
        {"BtnCancel", windows_->exitConfirm()->BtnCancel},
    };
    return buttons.value(name);
}

void TstWindowButtons::buttonShowsAndHides_data() {
    QTest::addColumn<int>("before");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("after");

    QTest::newRow("menu: about replaces the menu") << (Main | Menu) << "BtnAbout" << (Main | About);
    QTest::newRow("menu: about already open stays one window")
        << (Main | Menu | About) << "BtnAbout" << (Main | About);
    QTest::newRow("menu: instructions replace the menu")
        << (Main | Menu) << "BtnHelp" << (Main | Instructions);
    QTest::newRow("menu: return hides the menu") << (Main | Menu) << "Command3" << Main;
    QTest::newRow("menu: return also hides instructions and about left open")
        << (Main | Menu | Instructions | About) << "Command3" << Main;
    QTest::newRow("menu: return leaves the exit window open")
        << (Main | Menu | Exit) << "Command3" << (Main | Exit);
    QTest::newRow("instructions: return, the menu stays hidden")
        << (Main | Instructions) << "Command1" << Main;
    QTest::newRow("instructions: return also hides about and menu")
        << (Main | Menu | Instructions | About) << "Command1" << Main;
    QTest::newRow("about: return hides the help windows")
        << (Main | Menu | Instructions | About) << "BtnReturnAbout" << Main;
    QTest::newRow("about: return shows a hidden main window") << About << "BtnReturnAbout" << Main;
    QTest::newRow("about: return leaves the exit window open")
        << (Main | About | Exit) << "BtnReturnAbout" << (Main | Exit);
    QTest::newRow("exit: stay hides only the exit window")
        << (Main | Menu | Exit) << "BtnCancel" << (Main | Menu);
}

void TstWindowButtons::buttonShowsAndHides() {
    QFETCH(int, before);
    QFETCH(QString, button);
    QFETCH(int, after);

    showOnly(before);
    QCOMPARE(shownNow(), before);
    QPushButton* pressed = this->button(button);
    QVERIFY(pressed);
    QTest::mouseClick(pressed, Qt::LeftButton);
    QCOMPARE(shownNow(), after);
}

void TstWindowButtons::showingTwiceLeavesOneWindow() {
    const QList<QWidget*> all = windowsByBit();
    for (QWidget* window : all.mid(1)) {
        const int before = static_cast<int>(QApplication::topLevelWidgets().size());
        windows::showWindow(window);
        windows::showWindow(window);
        QVERIFY(window->isVisible());
        QCOMPARE(QApplication::topLevelWidgets().size(), before);
    }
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
    QVERIFY(menu->isVisible());
}

void TstWindowButtons::closeBoxHides_data() {
    QTest::addColumn<int>("window");
    QTest::newRow("help menu") << Menu;
    QTest::newRow("instructions") << Instructions;
    QTest::newRow("about") << About;
}

void TstWindowButtons::closeBoxHides() {
    QFETCH(int, window);
    // Closing takes the window off the screen as hiding does; it is neither destroyed nor moved.
    showOnly(window);
    QWidget* closed = windowsByBit()[qCountTrailingZeroBits(static_cast<quint32>(window))];
    const QPoint pos = closed->pos();
    const QPointer<QWidget> alive(closed);
    QVERIFY(closed->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(alive);
    QCOMPARE(shownNow(), 0);

    windows::showWindow(closed);
    QCOMPARE(shownNow(), window);
    QCOMPARE(closed->pos(), pos);
}

void TstWindowButtons::exitWindowRefusesToClose() {
    showOnly(Main | Exit);
    QVERIFY(!windows_->exitConfirm()->close());
    QCOMPARE(shownNow(), Main | Exit);
    QTest::mouseClick(windows_->exitConfirm()->BtnCancel, Qt::LeftButton);
    QCOMPARE(shownNow(), Main);
    windows::showWindow(windows_->exitConfirm());
    QCOMPARE(shownNow(), Main | Exit);
}

void TstWindowButtons::startsHidden() {
    mainWindow_->show();
    QCOMPARE(shownNow(), Main);
}

QTEST_MAIN(TstWindowButtons)
#include "tst_windowbuttons.moc"
