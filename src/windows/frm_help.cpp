// The instructions window's frame, its help texts and its return button.
#include "windows/frm_help.h"

#include "controls/colors.h"
#include "controls/controlbuilders.h"

namespace windows {

namespace {
using Align = controls::Label::Align;
using controls::makeLabel;
using namespace controls::colors;
// Each entry below gives left, top, width and height in twips, measured inside this window, then
// its text and look.
constexpr controls::FontSpec kHeading{"Times New Roman", 15.75, true};
constexpr controls::FontSpec kPlainText{"MS Sans Serif", 9.75, false};
constexpr controls::FontSpec kBoldText{"MS Sans Serif", 9.75, true};
}  // namespace

// The window is the parent of all eight controls, so Qt deletes them with it and the members are
// plain pointers that own nothing.
FRm_Help::FRm_Help(QWidget* mainWindow)
    : SecondaryWindow(mainWindow,
                      {"Help... How Do I Play ?", 1500, 1455, 6720, 5385, kSystemFace, true}) {
    Label1 = makeLabel(
        this, {120, 0, 2295, 495, "Instructions:", kBlack, Align::Left, std::nullopt, kTitleFont});
    // The top, 480, lies 15 twips above the bottom of Label1 (0 + 495). Siblings made later lie
    // above earlier ones, so keep the order of creation. Label3 overlaps this label in the same
    // way.
    Label2 = makeLabel(this, {120, 480, 6375, 615,
                              "Playing Keno is Very Easy... Winning on the Other Hand can "
                              "Sometimes be Difficult.",
                              kBlue, Align::Left, kSystemFace, kPlainText});
    // The limits in this text are fixed words, not values read from the rules, so a change to the
    // rules needs a change here too.
    Label3 = makeLabel(this, {120, 1080, 6495, 735,
                              "To Play Keno you need to pick between 2 and 10 numbers.  Adjust "
                              "your bet, Which can be between .25 cents and 5.00.  Then push the "
                              "button marked \"Play Game\"  and your Off....",
                              kBlue, Align::Left, kSystemFace, kBoldText});
    Label4 = makeLabel(this, {120, 2040, 3375, 375, "The Quick Pick Feature:", kBlack, Align::Left,
                              kSystemFace, kHeading});
    Label5 = makeLabel(this, {120, 2520, 6495, 855,
                              "This Button will Clear out the Previous set of Numbers that you "
                              "were Playing.  Then it will Automatically pick 10 new ones for you.",
                              kRed, Align::Left, kSystemFace, kBoldText});
    Label6 = makeLabel(
        this, {120, 3480, 1815, 375, "Wipe Card", kBlack, Align::Left, kSystemFace, kHeading});
    Label7 = makeLabel(this, {120, 3960, 6495, 495,
                              "This Button Clears out you previous set of numbers and resets the "
                              "Board.",
                              kWhite, Align::Left, kSystemFace, kBoldText});
    // The button ends at 4680 + 495 = 5175 of the window's 5385 twips, so a longer text above has
    // little room to push it down.
    Command1 = controls::makeButton(this, {2040, 4680, 3015, 495, "Return To Game"});
}

}  // namespace windows
