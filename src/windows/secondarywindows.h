// SecondaryWindows: the help menu, instructions, about and exit windows of the main window.
#pragma once

#include <memory>

class QWidget;

namespace windows {

class FrmHelpMnu;
class FRm_Help;
class Frm_About;
class Frm_Exit;

// Owns the four windows, created hidden and kept above `mainWindow`, and wires their buttons:
// each button only shows and hides windows, except "See Ya !", which ends the program.
// The main window must outlive this object; the main window holds it as a member.
class SecondaryWindows {
public:
    explicit SecondaryWindows(QWidget* mainWindow);
    ~SecondaryWindows();
    SecondaryWindows(const SecondaryWindows&) = delete;
    SecondaryWindows& operator=(const SecondaryWindows&) = delete;

    FrmHelpMnu* helpMenu() const { return helpMenu_.get(); }
    FRm_Help* instructions() const { return instructions_.get(); }
    Frm_About* about() const { return about_.get(); }
    Frm_Exit* exitConfirm() const { return exitConfirm_.get(); }

private:
    void connectButtons();

    QWidget* mainWindow_;
    std::unique_ptr<FrmHelpMnu> helpMenu_;
    std::unique_ptr<FRm_Help> instructions_;
    std::unique_ptr<Frm_About> about_;
    std::unique_ptr<Frm_Exit> exitConfirm_;
};

// Shows a window, restored if minimised, in front and active; a window already shown stays the
// one window.
void showWindow(QWidget* window);

}  // namespace windows
