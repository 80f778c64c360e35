// The about window's frame, its two numbered balls, its title and its return button.
#include "windows/frm_about.h"

#include "controls/colors.h"
#include "controls/controlbuilders.h"

namespace windows {

namespace {
using Align = controls::Label::Align;
using controls::makeLabel;
using namespace controls::colors;
constexpr controls::FontSpec kBallNumber{"MS Sans Serif", 18, true};
constexpr controls::FontSpec kReturnFont{"MS Sans Serif", 9.75, true};

// A white disc with a thin black outline and no back colour, 855 twips across.
controls::Shape* makeBall(QWidget* window, int left) {
    return controls::makeShape(window, {controls::Shape::Kind::Circle, left, 120, 855, 855, kBlack,
                                        1, std::nullopt, kWhite});
}
}  // namespace

Frm_About::Frm_About(QWidget* mainWindow)
    : SecondaryWindow(mainWindow, {"About Vantry", 1440, 1500, 5160, 5355, kBlack, true}) {
    // Each ball is made before its number, so that the number lies above it.
    ShpBally = makeBall(this, 120);
    Label1 = makeLabel(
        this, {120, 360, 855, 375, "10", kBlack, Align::Center, std::nullopt, kBallNumber});
    ShpBally2 = makeBall(this, 4080);
    Label2 = makeLabel(
        this, {4080, 360, 855, 375, "3", kBlack, Align::Center, std::nullopt, kBallNumber});
    // The title's font is 450 twips high; at the designed height of 375 the tail of the "y" was
    // cut off and the name read "Vantrv". The added strip is black on the black window.
    Label3 =
        makeLabel(this, {1200, 240, 2655, 450, "Vantry", kRed, Align::Center, kBlack, kTitleFont});
    BtnReturnAbout =
        controls::makeButton(this, {1200, 4800, 2295, 435, "Return To Game", kReturnFont});
}

}  // namespace windows
