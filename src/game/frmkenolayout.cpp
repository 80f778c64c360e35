// FrmKenoControls::setupUi: every control of the main window at its design position, size,
// colours, font and text.
#include <QPushButton>
#include <QTimer>

#include "controls/announcer.h"
#include "controls/colors.h"
#include "controls/command3d.h"
#include "controls/controlbuilders.h"
#include "controls/line.h"
#include "controls/panel3d.h"
#include "controls/twips.h"
#include "game/celllooks.h"
#include "game/frmkenocontrols.h"

namespace game {

namespace {

using controls::FontSpec;
using controls::Label;
using controls::makeCommand3D;
using controls::makeLabel;
using controls::makeLine;
using controls::named;
using controls::setTwipsGeometry;
using controls::Shape;
using namespace controls::colors;

constexpr FontSpec kSansBold825 = controls::kDefaultFont;
constexpr FontSpec kSansBold975{"MS Sans Serif", 9.75, true};
constexpr FontSpec kHelpFont{"NewBrunswick", 12, true};
constexpr FontSpec kExitFont{"Times New Roman", 8.25, true};
constexpr FontSpec kQuikPickFont{"MS Serif", 8.25, true};
constexpr FontSpec kTrashCardFont{"Times New Roman", 8.25, false};
constexpr FontSpec kBetUpFont{"Southern", 9.75, true};
constexpr FontSpec kBetDownFont{"Times New Roman", 9.75, true};
// Bold, italic and underlined.
constexpr FontSpec kPlayFont{"Times New Roman", 14.25, true, true, true};

// One of the two red frames around a block of forty cells.
Shape* makeBoardFrame(QWidget* parent, int top) {
    // The size follows from the cells: ten columns and four rows on a 600-twip pitch, plus the 15
    // twips by which the last cell exceeds its pitch, make 6015 by 2415.
    return controls::makeShape(parent,
                               {Shape::Kind::Rectangle, 120, top, 6015, 2415, kDarkRed, 10});
}

}  // namespace

// Expects a live form and is meant to run once per form: each call makes new controls and
// overwrites the pointers to those before. Handlers that use ui_ need it to have run first.
void FrmKenoControls::setupUi(QWidget* form) {
    // Lines, shapes and labels are drawn on the window itself and lie beneath the panels and
    // buttons, so they are created first; each ball number label is created after its ball.
    SpTop = named(makeBoardFrame(form, 720), "SpTop");
    Shape1 = named(makeBoardFrame(form, 4320), "Shape1");
    // These two lines join the frames at the left and right edges, across the gap from 3120 to
    // 4320 where the banner sits.
    Line1[1] = named(makeLine(form, 120, 3120, 120, 4320, kDarkRed, 10), "Line1", 1);
    Line1[0] = named(makeLine(form, 6120, 3120, 6120, 4320, kDarkRed, 10), "Line1", 0);
    // The upright line parts the ball tray from the column of money, bets and buttons that starts
    // at 7440.
    Line1[2] = named(makeLine(form, 7440, 0, 7440, 6720, kDarkRed, 5), "Line1", 2);
    Line1[3] = named(makeLine(form, 9600, 6720, 6120, 6720, kDarkRed, 10), "Line1", 3);
    // The heights follow the array's indices, not the order on the window: entry 1 at 1320 lies
    // below entry 2 at 960. Sorting them would give the lines other indices.
    constexpr int kLine2Y[8] = {600, 1320, 960, 1680, 2520, 2760, 5280, 3120};
    for (std::size_t i = 0; i < Line2.size(); ++i) {
        Line2[i] =
            named(makeLine(form, 7440, kLine2Y[i], 9600, kLine2Y[i], kDarkRed, 2), "Line2", i);
    }

    for (int n = 1; n <= rules::kDrawnBalls; ++n) {
        // The balls stack upwards from the bottom in two columns, odd ones left and even ones
        // right. Balls 1 and 2 share the height 6120; ball 3 has (3 - 1) / 2 = 1 and sits one step
        // higher, at 5520 on the left.
        const int left = n % 2 == 1 ? 6240 : 6840;
        const int top = 6120 - 600 * ((n - 1) / 2);
        Shpcir[n] = named(controls::makeShape(form, {Shape::Kind::Circle, left, top, 495, 495,
                                                     kBlack, 1, kBlue, kWhite}),
                          "Shpcir", n);
    }
    for (int n = 1; n <= rules::kDrawnBalls; ++n) {
        // The label takes its place from the ball, so the shapes must exist already. An inset of
        // 120 on each side of a 255-twip label fills the ball's 495 and centres the number; a ball
        // that moves takes its label along.
        const QRect slot = controls::twipsGeometry(Shpcir[n]);
        Label2[n] = named(makeLabel(form, {slot.x() + 120, slot.y() + 120, 255, 255, "", kBlack,
                                           Label::Align::Center, kWhite, kSansBold975}),
                          "Label2", n);
    }

    lblSpin = named(makeLabel(form, {240, 360, 735, 255, "Spins :", kWhite, Label::Align::Left}),
                    "lblSpin");
    LblSpinCount =
        named(makeLabel(form, {840, 360, 735, 255, "", kRed, Label::Align::Left}), "LblSpinCount");
    LblMoney =
        named(makeLabel(form, {7440, 720, 1095, 255, "Total Money:", kGreen, Label::Align::Center}),
              "LblMoney");
    LblWinnings = named(makeLabel(form, {8520, 720, 975, 255, "", kYellow, Label::Align::Right}),
                        "LblWinnings");
    LblCurBet =
        named(makeLabel(form, {7440, 1080, 975, 255, "Bet : ", kWhite, Label::Align::Center}),
              "LblCurBet");
    LblBet =
        named(makeLabel(form, {8520, 1080, 975, 255, "", kYellow, Label::Align::Right}), "LblBet");
    lblCurr =
        named(makeLabel(form, {7440, 1440, 1095, 255, "Winnings:", kCyan, Label::Align::Center}),
              "lblCurr");
    Lbllastwin = named(makeLabel(form, {8640, 1440, 855, 255, "", kLightRed, Label::Align::Right}),
                       "Lbllastwin");
    // The amounts stay on one line, narrowed where they would not fit: "$ 20,000.00" in
    // Lbllastwin, and in LblWinnings money from "$ 1,000,000.00" on. The font is only narrowed up
    // to $99,999,999.95 of money, far beyond any real session; past that it is made smaller as
    // well, so that the whole amount still shows, ever smaller.
    for (Label* amount : {LblWinnings, LblBet, Lbllastwin}) {
        amount->setOverflow(Label::Overflow::Narrow);
    }
    Lblpicks = named(
        makeLabel(form, {7560, 2520, 1935, 255, "Total Picks:", kMagenta, Label::Align::Left}),
        "Lblpicks");
    // This label lies inside the box of Lblpicks, which spans 7560 to 9495, so it comes after that
    // label and has no back colour of its own.
    LblPickNum = named(makeLabel(form, {8880, 2520, 495, 255, "", kWhite, Label::Align::Left,
                                        std::nullopt, kSansBold975}),
                       "LblPickNum");
    // One caption heads both columns below: its run of spaces sets the second word over the
    // amounts, so another font or spacing would shift it.
    Lblhits = named(makeLabel(form, {7560, 2880, 1935, 255, " Hit               Amount ", kYellow,
                                     Label::Align::Left, std::nullopt, kSansBold825}),
                    "Lblhits");
    for (int k = 1; k <= rules::kPayRows; ++k) {
        // Rows are 240 twips apart but 255 high, so neighbours overlap by 15: row 1 starts at
        // 3240, row 2 at 3480. The two labels of a row share the height and must keep the same
        // index, since DisplayPay fills and hides them in pairs.
        const int top = 3240 + 240 * (k - 1);
        lblPicksWin[k] = named(makeLabel(form, {7560, top, 375, 255, "", kGreen,
                                                Label::Align::Center, std::nullopt, kSansBold825}),
                               "lblPicksWin", k);
        lblWinAmount[k] = named(makeLabel(form, {8280, top, 1215, 255, "", kWhite,
                                                 Label::Align::Right, std::nullopt, kSansBold825}),
                                "lblWinAmount", k);
        // Amounts are worked out for the current bet and can grow with it, so they narrow rather
        // than outgrow the column.
        lblWinAmount[k]->setOverflow(Label::Overflow::Narrow);
    }

    // The board: two blocks of forty cells on a 600-twip pitch, the banner between them.
    for (int n = 1; n <= rules::kBoardNumbers; ++n) {
        auto* cell = named(new controls::Panel3D(form), "BtnPick", n);
        // Cells count from 1, so one is taken off before the division. Cell 40 gets column 9 and
        // row 3, at 5520 and 2520; cell 41 gets column 0 and row 4, which starts the lower block
        // at 4320.
        const int column = (n - 1) % 10;
        const int row = (n - 1) / 10;
        const int top = row < 4 ? 720 + 600 * row : 4320 + 600 * (row - 4);
        // A cell is 15 twips larger than the pitch, so adjoining cells share their edge instead of
        // leaving a gap.
        setTwipsGeometry(cell, 120 + 600 * column, top, 615, 615);
        cell->setCaption(QString::number(n));
        controls::setDesignFont(cell, {"MS Sans Serif", 13.5, true});
        // startOver paints this same look again, so a new game begins with the board as it was
        // laid out.
        paintCell(*cell, looks::kLaidOut);
        BtnPick[n] = cell;
    }
    PNLJACKPOT = named(new controls::Panel3D(form), "PNLJACKPOT");
    // The height of 1215 reaches from the upper block to the lower one, overlapping the lower
    // cells' edge by 15 twips as neighbouring cells do.
    setTwipsGeometry(PNLJACKPOT, 120, 3120, 6015, 1215);
    PNLJACKPOT->setForeColor(kRed);
    PNLJACKPOT->setBackColor(kNavy);
    controls::setDesignFont(PNLJACKPOT, {"Times New Roman", 20.25, true});
    PNLJACKPOT->setBevelOuter(2);
    PNLJACKPOT->setBevelInner(1);
    PNLJACKPOT->setTextRelief(0);

    BtnHelp =
        named(controls::makeButton(form, {7560, 120, 975, 375, "Help !", kHelpFont}), "BtnHelp");
    BtnExit =
        named(controls::makeButton(form, {8520, 120, 975, 375, "Exit Game", kExitFont}), "BtnExit");
    btnquik = named(makeCommand3D(form, {7560, 1800, 975, 615, "Quik Pick", kGreen, kQuikPickFont}),
                    "btnquik");
    btnwcard = named(makeCommand3D(form, {8520, 1800, 975, 615, "Trash Card", kWhite,
                                          kTrashCardFont, ":/pictures/trashcard"}),
                     "btnwcard");
    Btnbetup = named(makeCommand3D(form, {7560, 5400, 975, 615, "Bet Up", kMaroon, kBetUpFont,
                                          ":/pictures/betup"}),
                     "Btnbetup");
    btnbetdown = named(makeCommand3D(form, {8520, 5400, 975, 615, "Bet Down", kYellow, kBetDownFont,
                                            ":/pictures/betdown"}),
                       "btnbetdown");
    // The width of 1935 spans the two bet buttons above, from 7560 to the right edge of Bet Down
    // at 9495.
    btnplay =
        named(makeCommand3D(form, {7560, 6000, 1935, 615, "Play Game !!!", kBlack, kPlayFont}),
              "btnplay");

    // The timer is only created here, not started. It repeats every two seconds once started; a
    // game stops it, and starting it again restarts the full interval, which is how an answer put
    // in the banner gets its two seconds.
    Timer1 = named(new QTimer(form), "Timer1");
    Timer1->setInterval(2000);

    // At the banner's corner, of no size.
    outcome = named(new controls::Announcer(form), "outcome");
    setTwipsGeometry(outcome, 120, 3120, 0, 0);
}

}  // namespace game
