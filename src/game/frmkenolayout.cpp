// FrmKenoControls::setupUi: every control of the main window at its design position, size,
// colours, font and text.
#include <QPushButton>

#include "controls/command3d.h"
#include "controls/fonts.h"
#include "controls/label.h"
#include "controls/line.h"
#include "controls/panel3d.h"
#include "controls/shape.h"
#include "controls/twips.h"
#include "game/frmkenocontrols.h"

namespace game {

namespace {

using controls::FontSpec;
using controls::Label;
using controls::OleColor;
using controls::setTwipsGeometry;

constexpr OleColor kNavy = 0x00800000;
constexpr OleColor kDarkRed = 0x000000C0;
constexpr OleColor kWhite = 0x00FFFFFF;
constexpr OleColor kBlack = 0x00000000;
constexpr OleColor kGreen = 0x0000FF00;
constexpr OleColor kRed = 0x000000FF;
constexpr OleColor kYellow = 0x0000FFFF;

constexpr FontSpec kSansBold825{"MS Sans Serif", 8.25, true};
constexpr FontSpec kSansBold975{"MS Sans Serif", 9.75, true};

struct LabelSpec {
    int left, top, width, height;
    const char* caption;
    OleColor foreColor;
    Label::Align align;
};

Label* makeLabel(QWidget* parent, const LabelSpec& spec) {
    auto* label = new Label(parent);
    setTwipsGeometry(label, spec.left, spec.top, spec.width, spec.height);
    label->setCaption(QString::fromLatin1(spec.caption));
    label->setForeColor(spec.foreColor);
    label->setAlignment(spec.align);
    label->setTransparent(true);
    return label;
}

controls::Line* makeLine(QWidget* parent, int x1, int y1, int x2, int y2, int widthPixels) {
    auto* line = new controls::Line(parent);
    line->setEnds(x1, y1, x2, y2);
    line->setPen(kDarkRed, widthPixels);
    return line;
}

controls::Shape* makeBoardFrame(QWidget* parent, int top) {
    auto* frame = new controls::Shape(controls::Shape::Kind::Rectangle, parent);
    setTwipsGeometry(frame, 120, top, 6015, 2415);
    frame->setBorder(kDarkRed, 10);
    return frame;
}

struct ButtonSpec {
    int left, top, width, height;
    const char* caption;
    OleColor foreColor;
    FontSpec font;
    const char* icon;  // resource path, or nullptr
};

controls::Command3D* makeCommand3D(QWidget* parent, const ButtonSpec& spec) {
    auto* button = new controls::Command3D(parent);
    setTwipsGeometry(button, spec.left, spec.top, spec.width, spec.height);
    button->setText(QString::fromLatin1(spec.caption));
    button->setForeColor(spec.foreColor);
    button->setFont(controls::makeFont(spec.font));
    if (spec.icon != nullptr) {
        button->setIcon(QIcon(QString::fromLatin1(spec.icon)));
        button->setIconSize(QSize(20, 20));
    }
    return button;
}

QPushButton* makeCommandButton(QWidget* parent, int left, const char* caption, FontSpec font) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    setTwipsGeometry(button, left, 120, 975, 375);
    button->setFont(controls::makeFont(font));
    // Enter and Return press it, as Space does: outside a dialog only an auto-default button
    // takes them.
    button->setAutoDefault(true);
    return button;
}

}  // namespace

void FrmKenoControls::setupUi(QWidget* form) {
    // Lines, shapes and labels are drawn on the window itself and lie beneath the panels and
    // buttons, so they are created first; each ball number label is created after its ball.
    SpTop = makeBoardFrame(form, 720);
    Shape1 = makeBoardFrame(form, 4320);
    Line1[1] = makeLine(form, 120, 3120, 120, 4320, 10);
    Line1[0] = makeLine(form, 6120, 3120, 6120, 4320, 10);
    Line1[2] = makeLine(form, 7440, 0, 7440, 6720, 5);
    Line1[3] = makeLine(form, 9600, 6720, 6120, 6720, 10);
    constexpr int kLine2Y[8] = {600, 1320, 960, 1680, 2520, 2760, 5280, 3120};
    for (std::size_t i = 0; i < Line2.size(); ++i) {
        Line2[i] = makeLine(form, 7440, kLine2Y[i], 9600, kLine2Y[i], 2);
    }

    for (int n = 1; n <= rules::kDrawnBalls; ++n) {
        auto* ball = new controls::Shape(controls::Shape::Kind::Circle, form);
        setTwipsGeometry(ball, n % 2 == 1 ? 6240 : 6840, 6120 - 600 * ((n - 1) / 2), 495, 495);
        ball->setBackColor(0x00FF0000);
        ball->setFillColor(kWhite);
        Shpcir[n] = ball;
    }
    for (int n = 1; n <= rules::kDrawnBalls; ++n) {
        auto* number = new Label(form);
        const QRect slot = controls::twipsGeometry(Shpcir[n]);
        setTwipsGeometry(number, slot.x() + 120, slot.y() + 120, 255, 255);
        number->setBackColor(kWhite);
        number->setForeColor(kBlack);
        number->setAlignment(Label::Align::Center);
        number->setFont(controls::makeFont(kSansBold975));
        Label2[n] = number;
    }

    lblSpin = makeLabel(form, {240, 360, 735, 255, "Spins :", kWhite, Label::Align::Left});
    LblSpinCount = makeLabel(form, {840, 360, 735, 255, "", kRed, Label::Align::Left});
    LblMoney = makeLabel(form, {7440, 720, 1095, 255, "Total Money:", kGreen, Label::Align::Center});
    LblWinnings = makeLabel(form, {8520, 720, 975, 255, "", kYellow, Label::Align::Right});
    LblCurBet = makeLabel(form, {7440, 1080, 975, 255, "Bet : ", kWhite, Label::Align::Center});
    LblBet = makeLabel(form, {8520, 1080, 975, 255, "", kYellow, Label::Align::Right});
    lblCurr = makeLabel(form, {7440, 1440, 1095, 255, "Winnings:", 0x00FFFF00, Label::Align::Center});
    Lbllastwin = makeLabel(form, {8640, 1440, 855, 255, "", 0x008080FF, Label::Align::Right});
    // The amounts stay on one line, narrowed where they would not fit: "$ 20,000.00" in
    // Lbllastwin, and in LblWinnings money from "$ 1,000,000.00" on. The font is only narrowed up
    // to $99,999,999.95 of money, far beyond any real session; past that it is made smaller as
    // well, so that the whole amount still shows, ever smaller.
    for (Label* amount : {LblWinnings, LblBet, Lbllastwin}) {
        amount->setOverflow(Label::Overflow::Narrow);
    }
    Lblpicks =
        makeLabel(form, {7560, 2520, 1935, 255, "Total Picks:", 0x00FF00FF, Label::Align::Left});
    LblPickNum = makeLabel(form, {8880, 2520, 495, 255, "", kWhite, Label::Align::Left});
    LblPickNum->setFont(controls::makeFont(kSansBold975));
    Lblhits = makeLabel(form, {7560, 2880, 1935, 255, " Hit               Amount ", kYellow,
                               Label::Align::Left});
    Lblhits->setFont(controls::makeFont(kSansBold825));
    for (int k = 1; k <= rules::kPayRows; ++k) {
        const int top = 3240 + 240 * (k - 1);
        lblPicksWin[k] = makeLabel(form, {7560, top, 375, 255, "", kGreen, Label::Align::Center});
        lblPicksWin[k]->setFont(controls::makeFont(kSansBold825));
        lblWinAmount[k] = makeLabel(form, {8280, top, 1215, 255, "", kWhite, Label::Align::Right});
        lblWinAmount[k]->setFont(controls::makeFont(kSansBold825));
        lblWinAmount[k]->setOverflow(Label::Overflow::Narrow);
    }

    // The board: two blocks of forty cells on a 600-twip pitch, the banner between them.
    for (int n = 1; n <= rules::kBoardNumbers; ++n) {
        auto* cell = new controls::Panel3D(form);
        const int column = (n - 1) % 10;
        const int row = (n - 1) / 10;
        const int top = row < 4 ? 720 + 600 * row : 4320 + 600 * (row - 4);
        setTwipsGeometry(cell, 120 + 600 * column, top, 615, 615);
        cell->setCaption(QString::number(n));
        cell->setForeColor(kBlack);
        cell->setBackColor(kGreen);
        cell->setFont(controls::makeFont({"MS Sans Serif", 13.5, true}));
        cell->setBevelOuter(2);
        cell->setBevelInner(0);
        cell->setTextRelief(1);
        cell->setShadowStyle(1);
        BtnPick[n] = cell;
    }
    PNLJACKPOT = new controls::Panel3D(form);
    setTwipsGeometry(PNLJACKPOT, 120, 3120, 6015, 1215);
    PNLJACKPOT->setForeColor(kRed);
    PNLJACKPOT->setBackColor(kNavy);
    PNLJACKPOT->setFont(controls::makeFont({"Times New Roman", 20.25, true}));
    PNLJACKPOT->setBevelOuter(2);
    PNLJACKPOT->setBevelInner(1);
    PNLJACKPOT->setTextRelief(0);

    BtnHelp = makeCommandButton(form, 7560, "Help !", {"NewBrunswick", 12, true});
    BtnExit = makeCommandButton(form, 8520, "Exit Game", {"Times New Roman", 8.25, true});
    btnquik = makeCommand3D(form, {7560, 1800, 975, 615, "Quik Pick", kGreen,
                                   {"MS Serif", 8.25, true}, nullptr});
    btnwcard = makeCommand3D(form, {8520, 1800, 975, 615, "Trash Card", kWhite,
                                    {"Times New Roman", 8.25, false}, ":/pictures/trashcard.png"});
    Btnbetup = makeCommand3D(form, {7560, 5400, 975, 615, "Bet Up", 0x00000080,
                                    {"Southern", 9.75, true}, ":/pictures/betup.png"});
    btnbetdown = makeCommand3D(form, {8520, 5400, 975, 615, "Bet Down", kYellow,
                                      {"Times New Roman", 9.75, true}, ":/pictures/betdown.png"});
    btnplay = makeCommand3D(form, {7560, 6000, 1935, 615, "Play Game !!!", kBlack,
                                   {"Times New Roman", 14.25, true, true, true}, nullptr});

    Timer1.setInterval(2000);
}

}  // namespace game
