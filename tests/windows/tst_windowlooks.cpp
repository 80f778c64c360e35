// Tests of the secondary windows' frames, texts, fonts, colours and geometry as designed.
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "controls/fonts.h"
#include "controls/image.h"
#include "controls/label.h"
#include "controls/shape.h"
#include "controls/twips.h"
#include "windows/frm_about.h"
#include "windows/frm_exit.h"
#include "windows/frm_help.h"
#include "windows/frmhelpmnu.h"
#include "windows/secondarywindows.h"

using controls::Label;
using controls::OleColor;

namespace {
// The values hold red in the lowest byte and blue in the third, the reverse of the usual RRGGBB:
// kBlue is 0x00FF0000 and kRed is 0x000000FF.
constexpr OleColor kFace = 0x00C0C0C0;
constexpr OleColor kText = 0x00000000;
constexpr OleColor kWhite = 0x00FFFFFF;
constexpr OleColor kBlue = 0x00FF0000;
constexpr OleColor kRed = 0x000000FF;
constexpr OleColor kBlack = 0x00000000;
// Its high byte is set while that of the real colours here is zero, so the marker cannot equal one
// of them.
constexpr OleColor kTransparent = 0xFFFFFFFF;  // table marker: no back colour

// Converts position and size separately, each number rounded on its own. At 96 dpi, where 1440
// twips to the inch make 15 to the pixel, a size of 4740 by 2010 comes to 316 by 134.
QRect pixels(const QRect& twips, const QWidget* widget) {
    return {controls::twipsToPixels(twips.x(), widget), controls::twipsToPixels(twips.y(), widget),
            controls::twipsToPixels(twips.width(), widget),
            controls::twipsToPixels(twips.height(), widget)};
}

// A failed check returns from this helper alone: Qt Test records the failure, but the calling test
// goes on with its next line.
void verifyFont(const QFont& font, const char* family, double points, bool bold) {
    // The designed family goes through the same substitution table as the program, so the check
    // does not depend on the original fonts being installed.
    QCOMPARE(font.family(), controls::substituteFamily(QString::fromLatin1(family)));
    QCOMPARE(font.pointSizeF(), points);
    QCOMPARE(font.bold(), bold);
    QVERIFY(!font.italic());
    QVERIFY(!font.underline());
}
}  // namespace

// Qt Test runs each slot named with _data first and then calls the slot of the same name once per
// row. The windows are built once and shared by all tests, and the rows hold plain pointers into
// them, so a test must not destroy or alter a window.
class TstWindowLooks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void frames_data();
    void frames();
    void labels_data();
    void labels();
    void buttons_data();
    void buttons();
    void aboutBallsLieBelowTheirNumbers_data();
    void aboutBallsLieBelowTheirNumbers();
    void textsFitTheirLabels_data();
    void textsFitTheirLabels();
    void exitPicture();

private:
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

void TstWindowLooks::frames_data() {
    QTest::addColumn<QWidget*>("window");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<OleColor>("background");
    QTest::addColumn<bool>("closeBox");

    // The cast is needed because a row value must have exactly the column's type, and the
    // accessors return the derived window classes.
    QTest::newRow("FrmHelpMnu") << static_cast<QWidget*>(windows_->helpMenu()) << "Vantry Help"
                                << QRect(1635, 1950, 4740, 2010) << kFace << true;
    QTest::newRow("FRm_Help") << static_cast<QWidget*>(windows_->instructions())
                              << "Help... How Do I Play ?" << QRect(1500, 1455, 6720, 5385) << kFace
                              << true;
    QTest::newRow("Frm_About") << static_cast<QWidget*>(windows_->about()) << "About Vantry"
                               << QRect(1440, 1500, 5160, 5355) << kBlack << true;
    QTest::newRow("Frm_Exit") << static_cast<QWidget*>(windows_->exitConfirm()) << "GoodBye??"
                              << QRect(1470, 1515, 5445, 1575) << kWhite << false;
}

void TstWindowLooks::frames() {
    QFETCH(QWidget*, window);
    QFETCH(QString, title);
    QFETCH(QRect, twips);
    QFETCH(OleColor, background);
    QFETCH(bool, closeBox);

    QCOMPARE(window->windowTitle(), title);
    const QRect expected = pixels(twips, window);
    // For a top-level window pos() includes the frame while size() is the area inside it, so the
    // table's position is that of the outer corner and its size that of the client area.
    QCOMPARE(window->pos(), expected.topLeft());
    QCOMPARE(window->size(), expected.size());
    // Fixed: the frame cannot be resized.
    QCOMPARE(window->minimumSize(), expected.size());
    QCOMPARE(window->maximumSize(), expected.size());
    QCOMPARE(window->palette().color(QPalette::Window), controls::toQColor(background));
    QVERIFY(window->autoFillBackground());

    // A tool window transient for the main window: above it while shown, off the taskbar.
    QVERIFY(window->isWindow());
    QCOMPARE(window->parentWidget(), mainWindow_.get());
    const Qt::WindowFlags flags = window->windowFlags();
    // Window types share bits, so testFlag would be too weak: Qt::SplashScreen (0xf) contains
    // every bit of Qt::Tool (0xb). Comparing the masked value accepts a tool window alone.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
    // With this hint Qt leaves out its default title bar buttons, so the title bar has just what
    // the other flags ask for.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    // The close button and the system menu go together: three windows have both, and Frm_Exit has
    // neither.
    QCOMPARE(flags.testFlag(Qt::WindowCloseButtonHint), closeBox);
    QCOMPARE(flags.testFlag(Qt::WindowSystemMenuHint), closeBox);
    // Closing must leave the object alive, since the rows of the other tests still point at its
    // controls.
    QVERIFY(!window->testAttribute(Qt::WA_DeleteOnClose));

    verifyFont(window->font(), "MS Sans Serif", 8.25, true);
    QVERIFY(!window->windowIcon().isNull());
}

void TstWindowLooks::labels_data() {
    QTest::addColumn<Label*>("label");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<OleColor>("foreColor");
    QTest::addColumn<OleColor>("backColor");
    // The enum travels as an int, so it needs no meta-type registration; labels() casts the
    // label's own alignment in the same way.
    QTest::addColumn<int>("align");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");

    const int left = static_cast<int>(Label::Align::Left);
    const int centre = static_cast<int>(Label::Align::Center);
    const windows::FRm_Help* help = windows_->instructions();
    // Neighbouring labels may overlap: this one ends at 0 + 495 twips while Label2 starts at 480,
    // which is one pixel at 96 dpi.
    QTest::newRow("FRm_Help.Label1")
        << help->Label1 << QRect(120, 0, 2295, 495) << "Instructions:" << kText << kTransparent
        << left << "Times New Roman" << 20.25 << true;
    QTest::newRow("FRm_Help.Label2")
        << help->Label2 << QRect(120, 480, 6375, 615)
        << "Playing Keno is Very Easy... Winning on the Other Hand can Sometimes be Difficult."
        << kBlue << kFace << left << "MS Sans Serif" << 9.75 << false;
    // Captions are compared character by character, so the double spaces and the wording in these
    // strings are part of what is checked.
    QTest::newRow("FRm_Help.Label3")
        << help->Label3 << QRect(120, 1080, 6495, 735)
        << "To Play Keno you need to pick between 2 and 10 numbers.  Adjust your bet, Which can "
           "be between .25 cents and 5.00.  Then push the button marked \"Play Game\"  and your "
           "Off...."
        << kBlue << kFace << left << "MS Sans Serif" << 9.75 << true;
    QTest::newRow("FRm_Help.Label4")
        << help->Label4 << QRect(120, 2040, 3375, 375) << "The Quick Pick Feature:" << kText
        << kFace << left << "Times New Roman" << 15.75 << true;
    QTest::newRow("FRm_Help.Label5")
        << help->Label5 << QRect(120, 2520, 6495, 855)
        << "This Button will Clear out the Previous set of Numbers that you were Playing.  Then "
           "it will Automatically pick 10 new ones for you."
        << kRed << kFace << left << "MS Sans Serif" << 9.75 << true;
    QTest::newRow("FRm_Help.Label6")
        << help->Label6 << QRect(120, 3480, 1815, 375) << "Wipe Card" << kBlack << kFace << left
        << "Times New Roman" << 15.75 << true;
    QTest::newRow("FRm_Help.Label7")
        << help->Label7 << QRect(120, 3960, 6495, 495)
        << "This Button Clears out you previous set of numbers and resets the Board." << kWhite
        << kFace << left << "MS Sans Serif" << 9.75 << true;

    const windows::Frm_About* about = windows_->about();
    // Transparent, so that the ball behind the number shows around the digits.
    QTest::newRow("Frm_About.Label1") << about->Label1 << QRect(120, 360, 855, 375) << "10" << kText
                                      << kTransparent << centre << "MS Sans Serif" << 18.0 << true;
    QTest::newRow("Frm_About.Label2") << about->Label2 << QRect(4080, 360, 855, 375) << "3" << kText
                                      << kTransparent << centre << "MS Sans Serif" << 18.0 << true;
    // Taller than designed (375), so that the "y" of the title is not cut off.
    QTest::newRow("Frm_About.Label3")
        << about->Label3 << QRect(1200, 240, 2655, 450) << "Vantry" << kRed << kBlack << centre
        << "Times New Roman" << 20.25 << true;

    QTest::newRow("Frm_Exit.Label1")
        << windows_->exitConfirm()->Label1 << QRect(120, 120, 3615, 735)
        << "Are you Sure You Want To Go ???" << kBlue << kTransparent << centre << "Times New Roman"
        << 15.75 << true;
}

void TstWindowLooks::labels() {
    QFETCH(Label*, label);
    QFETCH(QRect, twips);
    QFETCH(QString, caption);
    QFETCH(OleColor, foreColor);
    QFETCH(OleColor, backColor);
    QFETCH(int, align);
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(bool, bold);

    // Checks the twips as well as the pixels, because different twips can round to the same pixel:
    // at 120 dpi a pixel is 12 twips, and 495 twips are 41.25 pixels.
    QCOMPARE(controls::twipsGeometry(label), twips);
    QCOMPARE(label->geometry(), pixels(twips, label));
    QCOMPARE(label->caption(), caption);
    QCOMPARE(label->foreColor(), foreColor);
    QCOMPARE(label->isTransparent(), backColor == kTransparent);
    // The marker is no colour, so the back colour is compared for opaque labels only.
    if (backColor != kTransparent) {
        QCOMPARE(label->backColor(), backColor);
    }
    QCOMPARE(static_cast<int>(label->alignment()), align);
    // The temporary byte array lives until the end of this statement, so the pointer stays valid
    // throughout the call.
    verifyFont(label->font(), family.toLatin1().constData(), points, bold);
}

void TstWindowLooks::buttons_data() {
    QTest::addColumn<QPushButton*>("button");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<double>("points");  // MS Sans Serif, bold: the default font at 8.25

    const windows::FrmHelpMnu* menu = windows_->helpMenu();
    QTest::newRow("FrmHelpMnu.BtnAbout")
        << menu->BtnAbout << QRect(960, 240, 2775, 375) << "About Vantry..." << 8.25;
    QTest::newRow("FrmHelpMnu.BtnHelp")
        << menu->BtnHelp << QRect(960, 840, 2775, 375) << "Help ... How to I play ?" << 8.25;
    QTest::newRow("FrmHelpMnu.Command3")
        << menu->Command3 << QRect(960, 1440, 2775, 375) << "Return To Game." << 8.25;
    QTest::newRow("FRm_Help.Command1") << windows_->instructions()->Command1
                                       << QRect(2040, 4680, 3015, 495) << "Return To Game" << 8.25;
    // The one button whose font differs from the 8.25 points of the windows' default, which is why
    // the table has a points column.
    QTest::newRow("Frm_About.BtnReturnAbout")
        << windows_->about()->BtnReturnAbout << QRect(1200, 4800, 2295, 435) << "Return To Game"
        << 9.75;
    QTest::newRow("Frm_Exit.BtnBye")
        << windows_->exitConfirm()->BtnBye << QRect(480, 960, 1215, 375) << "See Ya !" << 8.25;
    QTest::newRow("Frm_Exit.BtnCancel") << windows_->exitConfirm()->BtnCancel
                                        << QRect(2280, 960, 1095, 375) << "Okay I'll Stay" << 8.25;
}

void TstWindowLooks::buttons() {
    QFETCH(QPushButton*, button);
    QFETCH(QRect, twips);
    QFETCH(QString, caption);
    QFETCH(double, points);

    QCOMPARE(controls::twipsGeometry(button), twips);
    QCOMPARE(button->geometry(), pixels(twips, button));
    QCOMPARE(button->text(), caption);
    QVERIFY(button->isEnabled());
    verifyFont(button->font(), "MS Sans Serif", points, true);
    QCOMPARE(button->palette().color(QPalette::Button), controls::toQColor(kFace));
    QCOMPARE(button->palette().color(QPalette::ButtonText), controls::toQColor(kText));
}

void TstWindowLooks::aboutBallsLieBelowTheirNumbers_data() {
    QTest::addColumn<controls::Shape*>("ball");
    QTest::addColumn<Label*>("number");
    QTest::addColumn<QRect>("twips");
    const windows::Frm_About* about = windows_->about();
    // The number is centred on its ball: the ball spans 120 to 975 from top to bottom and the
    // label 360 to 735, leaving 240 twips above and below.
    QTest::newRow("ShpBally") << about->ShpBally << about->Label1 << QRect(120, 120, 855, 855);
    QTest::newRow("ShpBally2") << about->ShpBally2 << about->Label2 << QRect(4080, 120, 855, 855);
}

void TstWindowLooks::aboutBallsLieBelowTheirNumbers() {
    QFETCH(controls::Shape*, ball);
    QFETCH(Label*, number);
    QFETCH(QRect, twips);

    QCOMPARE(ball->kind(), controls::Shape::Kind::Circle);
    QCOMPARE(controls::twipsGeometry(ball), twips);
    // The optional must hold a value and that value must be white; the next check wants the back
    // colour to hold none.
    QCOMPARE(ball->fillColor(), std::optional<OleColor>(kWhite));
    QVERIFY(!ball->backColor());
    QCOMPARE(ball->borderColor(), kText);
    QCOMPARE(ball->borderWidth(), 1);
    // Siblings stack in creation order: the number must come after its ball to show on it.
    const QObjectList stack = ball->parent()->children();
    // This also fails if the two have different parents, since indexOf then gives -1 for the
    // number.
    QVERIFY(stack.indexOf(number) > stack.indexOf(ball));
    // The label is exactly as wide as the ball, and contains() accepts shared edges, so touching
    // left and right sides pass.
    QVERIFY(ball->geometry().contains(number->geometry()));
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

void TstWindowLooks::exitPicture() {
    const controls::Image* image = windows_->exitConfirm()->Image1;
    QCOMPARE(controls::twipsGeometry(image), QRect(3960, 120, 1215, 1095));
    // A picture that failed to load would leave the geometry right but the pixmap null, so this is
    // checked separately.
    QVERIFY(!image->picture().isNull());
}

// Supplies main() and creates the application object before initTestCase() runs, which the widgets
// built there require.
QTEST_MAIN(TstWindowLooks)
#include "tst_windowlooks.moc"
