// The instructions window's frame, its help texts and its return button.
#include "windows/frm_help.h"

#include "windows/controldesign.h"

namespace windows {

namespace {
using Align = controls::Label::Align;
constexpr controls::OleColor kBlue = 0x00FF0000;
constexpr controls::OleColor kRed = 0x000000FF;
constexpr controls::OleColor kBlack = 0x00000000;
constexpr controls::OleColor kWhite = 0x00FFFFFF;
constexpr controls::FontSpec kTitle{"Times New Roman", 20.25, true};
constexpr controls::FontSpec kHeading{"Times New Roman", 15.75, true};
constexpr controls::FontSpec kPlainText{"MS Sans Serif", 9.75, false};
constexpr controls::FontSpec kBoldText{"MS Sans Serif", 9.75, true};
}  // namespace

FRm_Help::FRm_Help(QWidget* mainWindow)
    : SecondaryWindow(mainWindow,
                      {"Help... How Do I Play ?", 1500, 1455, 6720, 5385, kStandardFace, true}) {
    Label1 = makeLabel(this, {120, 0, 2295, 495, "Instructions:", kStandardText, std::nullopt,
                              Align::Left, kTitle});
    Label2 = makeLabel(this, {120, 480, 6375, 615,
                              "Playing Keno is Very Easy... Winning on the Other Hand can "
                              "Sometimes be Difficult.",
                              kBlue, kStandardFace, Align::Left, kPlainText});
    Label3 = makeLabel(this, {120, 1080, 6495, 735,
                              "To Play Keno you need to pick between 2 and 10 numbers.  Adjust "
                              "your bet, Which can be between .25 cents and 5.00.  Then push the "
                              "button marked \"Play Game\"  and your Off....",
                              kBlue, kStandardFace, Align::Left, kBoldText});
    Label4 = makeLabel(this, {120, 2040, 3375, 375, "The Quick Pick Feature:", kStandardText,
                              kStandardFace, Align::Left, kHeading});
    Label5 = makeLabel(this, {120, 2520, 6495, 855,
                              "This Button will Clear out the Previous set of Numbers that you "
                              "were Playing.  Then it will Automatically pick 10 new ones for you.",
                              kRed, kStandardFace, Align::Left, kBoldText});
    Label6 = makeLabel(
        this, {120, 3480, 1815, 375, "Wipe Card", kBlack, kStandardFace, Align::Left, kHeading});
    Label7 = makeLabel(this, {120, 3960, 6495, 495,
                              "This Button Clears out you previous set of numbers and resets the "
                              "Board.",
                              kWhite, kStandardFace, Align::Left, kBoldText});
    Command1 = makeButton(this, {2040, 4680, 3015, 495, "Return To Game", std::nullopt});
}

}  // namespace windows
