// The help menu's frame and its three buttons, one under the other.
#include "windows/frmhelpmnu.h"

#include "windows/controldesign.h"

namespace windows {

FrmHelpMnu::FrmHelpMnu(QWidget* mainWindow)
    : SecondaryWindow(mainWindow, {"Vantry Help", 1635, 1950, 4740, 2010, kStandardFace, true}) {
    BtnAbout = makeButton(this, {960, 240, 2775, 375, "About Vantry...", std::nullopt});
    BtnHelp = makeButton(this, {960, 840, 2775, 375, "Help ... How to I play ?", std::nullopt});
    Command3 = makeButton(this, {960, 1440, 2775, 375, "Return To Game.", std::nullopt});
}

}  // namespace windows
