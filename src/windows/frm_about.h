// Frm_About: the about window, the game's name between two balls, and a button back to the game.
#pragma once

#include "windows/secondarywindow.h"

class QPushButton;

namespace controls {
class Label;
class Shape;
}  // namespace controls

namespace windows {

class Frm_About : public SecondaryWindow {
    Q_OBJECT
public:
    explicit Frm_About(QWidget* mainWindow);

    controls::Shape* ShpBally = nullptr;
    controls::Label* Label1 = nullptr;
    controls::Shape* ShpBally2 = nullptr;
    controls::Label* Label2 = nullptr;
    controls::Label* Label3 = nullptr;
    QPushButton* BtnReturnAbout = nullptr;
};

}  // namespace windows
