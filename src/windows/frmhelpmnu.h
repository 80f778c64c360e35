// FrmHelpMnu: the help menu, leading to the about window, the instructions or back to the game.
#pragma once

#include "windows/secondarywindow.h"

class QPushButton;

namespace windows {

class FrmHelpMnu : public SecondaryWindow {
    Q_OBJECT
public:
    explicit FrmHelpMnu(QWidget* mainWindow);

    QPushButton* BtnAbout = nullptr;
    QPushButton* BtnHelp = nullptr;
    QPushButton* Command3 = nullptr;
};

}  // namespace windows
