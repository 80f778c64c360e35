// The about window's frame, its two numbered balls, its title and its return button.
#include "windows/frm_about.h"

#include "controls/shape.h"
#include "controls/twips.h"
#include "windows/controldesign.h"

namespace windows {

namespace {
using Align = controls::Label::Align;
constexpr controls::OleColor kBlack = 0x00000000;
constexpr controls::OleColor kWhite = 0x00FFFFFF;
constexpr controls::OleColor kRed = 0x000000FF;
constexpr controls::FontSpec kBallNumber{"MS Sans Serif", 18, true};
constexpr controls::FontSpec kTitle{"Times New Roman", 20.25, true};
constexpr controls::FontSpec kReturnFont{"MS Sans Serif", 9.75, true};

// A white disc with the standard outline and no back colour, 855 twips across.
controls::Shape* makeBall(QWidget* window, int left) {
    auto* ball = new controls::Shape(controls::Shape::Kind::Circle, window);
    controls::setTwipsGeometry(ball, left, 120, 855, 855);
    ball->setBorder(kStandardText, 1);
    ball->setFillColor(kWhite);
    return ball;
}
}  // namespace

Frm_About::Frm_About(QWidget* mainWindow)
    : SecondaryWindow(mainWindow, {"About Vantry", 1440, 1500, 5160, 5355, kBlack, true}) {
    // Each ball is made before its number, so that the number lies above it.
    ShpBally = makeBall(this, 120);
    Label1 = makeLabel(
        this, {120, 360, 855, 375, "10", kStandardText, std::nullopt, Align::Center, kBallNumber});
    ShpBally2 = makeBall(this, 4080);
    Label2 = makeLabel(
        this, {4080, 360, 855, 375, "3", kStandardText, std::nullopt, Align::Center, kBallNumber});
    // The title's font is 450 twips high; at the designed height of 375 the tail of the "y" was
    // cut off and the name read "Vantrv". The added strip is black on the black window.
    Label3 = makeLabel(this, {1200, 240, 2655, 450, "Vantry", kRed, kBlack, Align::Center, kTitle});
    BtnReturnAbout = makeButton(this, {1200, 4800, 2295, 435, "Return To Game", kReturnFont});
}

}  // namespace windows
