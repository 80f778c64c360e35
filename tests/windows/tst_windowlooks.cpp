// Tests of the secondary windows' looks as relations: each window a fixed tool window of the main
// one; its controls inside it, none over another, its columns and rows lined
// up, its texts in reading order and the about window's numbers on their balls; each relation also
// catches a control planted out of place. Beside them the captions where the text is the point,
// texts that fit their labels and the exit window's picture.
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "controls/fonts.h"
#include "controls/image.h"
#include "controls/label.h"
#include "controls/shape.h"
#include "controls/twips.h"
#include "rules/limits.h"
#include "windows/frm_about.h"
#include "windows/frm_exit.h"
#include "windows/frm_help.h"
#include "windows/frmhelpmnu.h"
#include "windows/secondarywindows.h"

using controls::Label;

namespace {

// Where a neighbour may lie over a control: on the pixel of their shared edge, 15 twips at 96 DPI.
constexpr int kSharedEdge = 15;

// A window's controls by the names its code calls them, with the relations they keep.
struct Looks {
    QWidget* window = nullptr;
    QList<std::pair<QString, QWidget*>> controls = {};
    // Controls one under another, of one left edge and one size, evenly spaced.
    QList<QStringList> columns = {};
    // Controls side by side, of one top and one height.
    QList<QStringList> rows = {};
    // Controls that share their left edge.
    QList<QStringList> leftEdges = {};
    // Controls read top to bottom, each below the one before.
    QStringList readingOrder = {};
    // A control that lies on another, inside it and above it: a number on its ball.
    QList<std::pair<QString, QString>> onTop = {};
};

QRect twips(QWidget* control) {
    return controls::twipsGeometry(control);
}

QWidget* named(const Looks& looks, const QString& name) {
    for (const auto& [named, control] : looks.controls) {
        if (named == name) {
            return control;
        }
    }
    return nullptr;
}

bool overlaps(const QRect& a, const QRect& b) {
    const QRect both = a & b;
    return both.width() > kSharedEdge && both.height() > kSharedEdge;
}

// Every relation of the window that does not hold, one line each.
QStringList problems(const Looks& looks) {
    QStringList found;
    const QRect window = looks.window->rect();
    for (const auto& [name, control] : looks.controls) {
        if (!window.contains(control->geometry())) {
            found << name + " is not inside the window";
        }
    }
    for (qsizetype i = 0; i < looks.controls.size(); ++i) {
        for (qsizetype j = i + 1; j < looks.controls.size(); ++j) {
            const auto& [first, a] = looks.controls[i];
            const auto& [second, b] = looks.controls[j];
            const bool stacked =
                looks.onTop.contains({first, second}) || looks.onTop.contains({second, first});
            if (!stacked && overlaps(twips(a), twips(b))) {
                found << first + " and " + second + " overlap";
            }
        }
    }
    for (const QStringList& column : looks.columns) {
        const QRect top = twips(named(looks, column.first()));
        const int step = twips(named(looks, column[1])).top() - top.top();
        for (qsizetype k = 1; k < column.size(); ++k) {
            const QRect here = twips(named(looks, column[k]));
            if (here.left() != top.left() || here.size() != top.size() ||
                here.top() != top.top() + k * step) {
                found << column[k] + " is out of the column of " + column.first();
            }
        }
    }
    for (const QStringList& row : looks.rows) {
        const QRect first = twips(named(looks, row.first()));
        for (const QString& name : row.mid(1)) {
            const QRect here = twips(named(looks, name));
            if (here.top() != first.top() || here.height() != first.height()) {
                found << name + " is out of the row of " + row.first();
            }
        }
    }
    for (const QStringList& edge : looks.leftEdges) {
        const int left = twips(named(looks, edge.first())).left();
        for (const QString& name : edge.mid(1)) {
            if (twips(named(looks, name)).left() != left) {
                found << name + " is off the left edge of " + edge.first();
            }
        }
    }
    for (qsizetype k = 1; k < looks.readingOrder.size(); ++k) {
        const QRect before = twips(named(looks, looks.readingOrder[k - 1]));
        const QRect here = twips(named(looks, looks.readingOrder[k]));
        if (here.top() < before.bottom() + 1 - kSharedEdge) {
            found << looks.readingOrder[k] + " is not below " + looks.readingOrder[k - 1];
        }
    }
    for (const auto& [upper, lower] : looks.onTop) {
        QWidget* above = named(looks, upper);
        QWidget* below = named(looks, lower);
        const QObjectList stack = looks.window->children();
        if (!below->geometry().contains(above->geometry()) ||
            stack.indexOf(above) < stack.indexOf(below)) {
            found << upper + " is not on " + lower;
        }
    }
    return found;
}

}  // namespace

class TstWindowLooks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void frames_data();
    void frames();
    void relationsHold_data();
    void relationsHold();
    void relationsCatchAPlantedMisplacement_data();
    void relationsCatchAPlantedMisplacement();
    void captions_data();
    void captions();
    void buttonsAreEnabledPushButtons();
    void aboutBallsAreBalls();
    void textsFitTheirLabels_data();
    void textsFitTheirLabels();
    void exitPicture();

private:
    Looks looksOf(const QString& window) const;

    // Declared before windows_ so that, if cleanup never runs, members being destroyed in reverse
    // order still ends the secondary windows before their parent.
    std::unique_ptr<QWidget> mainWindow_;
    std::unique_ptr<windows::SecondaryWindows> windows_;
};

void TstWindowLooks::initTestCase() {
    // Comes before any window is built, so that the substitutes are in place when the controls set
    // their fonts.
    controls::installFontSubstitutes();
    mainWindow_ = std::make_unique<QWidget>();
    windows_ = std::make_unique<windows::SecondaryWindows>(mainWindow_.get());
}

void TstWindowLooks::cleanupTestCase() {
    // The secondary windows are Qt children of the main window. Resetting the main window first
    // would delete them while windows_ still exists.
    windows_.reset();
    mainWindow_.reset();
}

Looks TstWindowLooks::looksOf(const QString& window) const {
    if (window == u"FrmHelpMnu") {
        const windows::FrmHelpMnu* menu = windows_->helpMenu();
        return {.window = windows_->helpMenu(),
                .controls = {{"BtnAbout", menu->BtnAbout},
                             {"BtnHelp", menu->BtnHelp},
                             {"Command3", menu->Command3}},
                .columns = {{"BtnAbout", "BtnHelp", "Command3"}}};
    }
    if (window == u"FRm_Help") {
        const windows::FRm_Help* help = windows_->instructions();
        return {
            .window = windows_->instructions(),
            .controls = {{"Label1", help->Label1},
                         {"Label2", help->Label2},
                         {"Label3", help->Label3},
                         {"Label4", help->Label4},
                         {"Label5", help->Label5},
                         {"Label6", help->Label6},
                         {"Label7", help->Label7},
                         {"Command1", help->Command1}},
            .leftEdges = {{"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7"}},
            .readingOrder = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7",
                             "Command1"}};
    }
    if (window == u"Frm_About") {
        const windows::Frm_About* about = windows_->about();
        return {.window = windows_->about(),
                .controls = {{"ShpBally", about->ShpBally},
                             {"Label1", about->Label1},
                             {"ShpBally2", about->ShpBally2},
                             {"Label2", about->Label2},
                             {"Label3", about->Label3},
                             {"BtnReturnAbout", about->BtnReturnAbout}},
                .rows = {{"ShpBally", "ShpBally2"}},
                .readingOrder = {"ShpBally", "BtnReturnAbout"},
                .onTop = {{"Label1", "ShpBally"}, {"Label2", "ShpBally2"}}};
    }
    const windows::Frm_Exit* exit = windows_->exitConfirm();
    return {.window = windows_->exitConfirm(),
            .controls = {{"Label1", exit->Label1},
                         {"Image1", exit->Image1},
                         {"BtnBye", exit->BtnBye},
                         {"BtnCancel", exit->BtnCancel}},
            .rows = {{"BtnBye", "BtnCancel"}},
            .readingOrder = {"Label1", "BtnBye"}};
}

void TstWindowLooks::frames_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("FrmHelpMnu") << "FrmHelpMnu"
                                << "Vantry Help" << true;
    QTest::newRow("FRm_Help") << "FRm_Help"
                              << "Help... How Do I Play ?" << true;
    QTest::newRow("Frm_About") << "Frm_About"
                               << "About Vantry" << true;
    QTest::newRow("Frm_Exit") << "Frm_Exit"
                              << "GoodBye??" << false;
}

// A fixed tool window transient for the main window: above it while shown, off the taskbar.
void TstWindowLooks::frames() {
    QFETCH(QString, window);
    QFETCH(QString, title);
    QFETCH(bool, closeBox);
    QWidget* frame = looksOf(window).window;

    QCOMPARE(frame->windowTitle(), title);
    QCOMPARE(frame->minimumSize(), frame->size());
    QCOMPARE(frame->maximumSize(), frame->size());
    QVERIFY(frame->autoFillBackground());

    QVERIFY(frame->isWindow());
    QCOMPARE(frame->parentWidget(), mainWindow_.get());
    const Qt::WindowFlags flags = frame->windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(flags.testFlag(Qt::WindowCloseButtonHint), closeBox);
    QCOMPARE(flags.testFlag(Qt::WindowSystemMenuHint), closeBox);
    QVERIFY(!frame->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(!frame->windowIcon().isNull());
}

void TstWindowLooks::relationsHold_data() {
    QTest::addColumn<QString>("window");
    for (const char* window : {"FrmHelpMnu", "FRm_Help", "Frm_About", "Frm_Exit"}) {
        QTest::newRow(window) << window;
    }
}

// Every control of the window is named in its looks, and every relation holds.
void TstWindowLooks::relationsHold() {
    QFETCH(QString, window);
    const Looks looks = looksOf(window);
    QList<QWidget*> listed;
    for (const auto& control : looks.controls) {
        listed << control.second;
    }
    const QList<QWidget*> children =
        looks.window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(QSet<QWidget*>(children.begin(), children.end()),
             QSet<QWidget*>(listed.begin(), listed.end()));
    QCOMPARE(problems(looks), QStringList());
}

void TstWindowLooks::relationsCatchAPlantedMisplacement_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QPoint>("shift");  // in twips
    QTest::addColumn<QString>("problem");
    QTest::newRow("a button pushed out of its window")
        << "FrmHelpMnu"
        << "Command3" << QPoint(0, 600) << "Command3 is not inside the window";
    QTest::newRow("a button out of its column")
        << "FrmHelpMnu"
        << "BtnHelp" << QPoint(120, 0) << "BtnHelp is out of the column of BtnAbout";
    QTest::newRow("a text over the one before it")
        << "FRm_Help"
        << "Label5" << QPoint(0, -360) << "Label4 and Label5 overlap";
    QTest::newRow("a text off the left edge")
        << "FRm_Help"
        << "Label7" << QPoint(240, 0) << "Label7 is off the left edge of Label1";
    QTest::newRow("a heading above the text it heads")
        << "FRm_Help"
        << "Label6" << QPoint(0, -1080) << "Label6 is not below Label5";
    QTest::newRow("a number off its ball")
        << "Frm_About"
        << "Label2" << QPoint(-600, 0) << "Label2 is not on ShpBally2";
    QTest::newRow("a button out of its row")
        << "Frm_Exit"
        << "BtnCancel" << QPoint(0, 120) << "BtnCancel is out of the row of BtnBye";
}

// Each relation, with one control moved, names that control: the checks above would see a
// misplaced control.
void TstWindowLooks::relationsCatchAPlantedMisplacement() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QPoint, shift);
    QFETCH(QString, problem);
    const Looks looks = looksOf(window);
    QWidget* moved = named(looks, control);
    const QRect was = twips(moved);
    controls::setTwipsGeometry(moved, was.x() + shift.x(), was.y() + shift.y(), was.width(),
                               was.height());
    const QStringList found = problems(looks);
    controls::setTwipsGeometry(moved, was.x(), was.y(), was.width(), was.height());
    QVERIFY2(found.contains(problem), qPrintable(found.join(QStringLiteral("; "))));
    QCOMPARE(problems(looks), QStringList());
}

void TstWindowLooks::captions_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
    const auto row = [](const char* window, const char* control, const QString& caption) {
        QTest::addRow("%s.%s", window, control) << window << control << caption;
    };
    // The instructions name the limits the rules hold (tst_limittexts ties them): an amount
    // without a zero before its point, ".25", "5.00".
    const auto amount = [](rules::Money money) {
        const QString text = QString::number(money.toDouble(), 'f', 2);
        return text.startsWith(QLatin1String("0.")) ? text.mid(1) : text;
    };
    row("FrmHelpMnu", "BtnAbout", "About Vantry...");
    row("FrmHelpMnu", "BtnHelp", "Help ... How to I play ?");
    row("FrmHelpMnu", "Command3", "Return To Game.");
    row("FRm_Help", "Label1", "Instructions:");
    row("FRm_Help", "Label2",
        "Playing Keno is Very Easy... Winning on the Other Hand can Sometimes be Difficult.");
    row("FRm_Help", "Label3",
        QStringLiteral("To Play Keno you need to pick between %1 and %2 numbers.  Adjust your bet, "
                       "Which can be between %3 cents and %4.  Then push the button marked "
                       "\"Play Game\"  and your Off....")
            .arg(rules::kMinPicks)
            .arg(rules::kMaxPicks)
            .arg(amount(rules::kSmallestBet), amount(rules::kLargestBet)));
    row("FRm_Help", "Label4", "The Quick Pick Feature:");
    row("FRm_Help", "Label5",
        QStringLiteral("This Button will Clear out the Previous set of Numbers that you were "
                       "Playing.  Then it will Automatically pick %1 new ones for you.")
            .arg(rules::kMaxPicks));
    row("FRm_Help", "Label6", "Wipe Card");
    row("FRm_Help", "Label7",
        "This Button Clears out you previous set of numbers and resets the Board.");
    row("FRm_Help", "Command1", "Return To Game");
    row("Frm_About", "Label1", "10");
    row("Frm_About", "Label2", "3");
    row("Frm_About", "Label3", "Vantry");
    row("Frm_About", "BtnReturnAbout", "Return To Game");
    row("Frm_Exit", "Label1", "Are you Sure You Want To Go ???");
    row("Frm_Exit", "BtnBye", "See Ya !");
    row("Frm_Exit", "BtnCancel", "Okay I'll Stay");
}

void TstWindowLooks::captions() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, caption);
    QWidget* widget = named(looksOf(window), control);
    if (const auto* label = qobject_cast<Label*>(widget)) {
        QCOMPARE(label->caption(), caption);
    } else {
        QCOMPARE(qobject_cast<QAbstractButton*>(widget)->text(), caption);
    }
}

// Every button of the four windows is a plain push button, enabled when its window opens.
void TstWindowLooks::buttonsAreEnabledPushButtons() {
    for (const char* window : {"FrmHelpMnu", "FRm_Help", "Frm_About", "Frm_Exit"}) {
        for (const auto& [name, control] : looksOf(window).controls) {
            if (auto* button = qobject_cast<QAbstractButton*>(control)) {
                QVERIFY2(qobject_cast<QPushButton*>(button) != nullptr, qPrintable(name));
                QVERIFY2(button->isEnabled(), qPrintable(name));
            }
        }
    }
}

// The about window's numbers stand on circles (their places are the relations above).
void TstWindowLooks::aboutBallsAreBalls() {
    const windows::Frm_About* about = windows_->about();
    for (const controls::Shape* ball : {about->ShpBally, about->ShpBally2}) {
        QCOMPARE(ball->kind(), controls::Shape::Kind::Circle);
        QVERIFY(ball->fillColor().has_value());
    }
}

void TstWindowLooks::textsFitTheirLabels_data() {
    // Every label whose text has descenders or wraps; the ball numbers are digits alone.
    QTest::addColumn<Label*>("label");
    const windows::FRm_Help* help = windows_->instructions();
    for (Label* label : {help->Label1, help->Label2, help->Label3, help->Label4, help->Label5,
                         help->Label6, help->Label7}) {
        // Twenty characters are enough to keep the row names apart: Label5 and Label7 both begin
        // with "This Button" and differ only after it.
        QTest::addRow("FRm_Help %s", qPrintable(label->caption().left(20))) << label;
    }
    // At 96 dpi the label's 450 twips give the title 30 pixels, where 375 would give 25.
    QTest::newRow("Frm_About title") << windows_->about()->Label3;
    QTest::newRow("Frm_Exit question") << windows_->exitConfirm()->Label1;
}

void TstWindowLooks::textsFitTheirLabels() {
    // The stand-in fonts must not wrap a text onto more lines than its label shows, nor cut
    // off the descenders of its last line.
    QFETCH(Label*, label);
    // Lays the caption out again at the label's width. The result may be taller than the rectangle
    // passed in, and that excess is what the height comparison below detects.
    const QRect needed =
        QFontMetrics(label->font())
            .boundingRect(label->rect(), Qt::AlignTop | Qt::TextWordWrap, label->caption());
    QVERIFY2(
        needed.height() <= label->height(),
        qPrintable(
            QStringLiteral("needs %1 px, has %2 px").arg(needed.height()).arg(label->height())));
}

// The picture stands beside the question, right of it.
void TstWindowLooks::exitPicture() {
    const windows::Frm_Exit* exit = windows_->exitConfirm();
    QVERIFY(!exit->Image1->picture().isNull());
    QCOMPARE_GT(twips(exit->Image1).left(), twips(exit->Label1).right());
}

// Supplies main() and creates the application object before initTestCase() runs, which the widgets
// built there require.
QTEST_MAIN(TstWindowLooks)
#include "tst_windowlooks.moc"
