// The help menu's frame and its three buttons, one under the other.
#include "windows/frmhelpmnu.h"

#include "controls/colors.h"
#include "controls/controlbuilders.h"

namespace windows {

namespace {
using controls::makeButton;
}

FrmHelpMnu::FrmHelpMnu(QWidget* mainWindow)
    : SecondaryWindow(mainWindow,
                      {"Vantry Help", 1635, 1950, 4740, 2010, controls::kSystemFace, true}) {
    BtnAbout = makeButton(this, {960, 240, 2775, 375, "About Vantry..."});
    BtnHelp = makeButton(this, {960, 840, 2775, 375, "Help ... How to I play ?"});
    Command3 = makeButton(this, {960, 1440, 2775, 375, "Return To Game."});
}

}  // namespace windows
