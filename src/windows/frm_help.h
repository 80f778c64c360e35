// FRm_Help: the instructions window, seven labels of help text and a button back to the game.
#pragma once

#include "windows/secondarywindow.h"

class QPushButton;

namespace controls {
class Label;
}

namespace windows {

class FRm_Help : public SecondaryWindow {
    Q_OBJECT
public:
    explicit FRm_Help(QWidget* mainWindow);

    controls::Label* Label1 = nullptr;
    controls::Label* Label2 = nullptr;
    controls::Label* Label3 = nullptr;
    controls::Label* Label4 = nullptr;
    controls::Label* Label5 = nullptr;
    controls::Label* Label6 = nullptr;
    controls::Label* Label7 = nullptr;
    QPushButton* Command1 = nullptr;
};

}  // namespace windows
