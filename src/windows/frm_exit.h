// Frm_Exit: the exit confirmation, leaving the game or staying; it has no close box.
#pragma once

#include "windows/secondarywindow.h"

class QPushButton;

namespace controls {
class Image;
class Label;
}  // namespace controls

namespace windows {

class Frm_Exit : public SecondaryWindow {
    Q_OBJECT
public:
    explicit Frm_Exit(QWidget* mainWindow);

    controls::Label* Label1 = nullptr;
    controls::Image* Image1 = nullptr;
    QPushButton* BtnBye = nullptr;
    QPushButton* BtnCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

}  // namespace windows
