// SecondaryWindows: the help menu, instructions, about and exit windows of the main window.
#pragma once

#include <QList>
#include <memory>

#include "windows/keyswindow.h"

class QWidget;

namespace windows {

class FrmHelpMnu;
class FRm_Help;
class Frm_About;
class Frm_Exit;

// Owns the four windows and the keys window, kept above `mainWindow`, and wires their buttons:
// each button only shows and hides windows, except "See Ya !", which ends the program.
// Each window is built, hidden, the first time it is asked for: many games never open one, and
// building all four before the main window's first frame made the game slower to appear.
// The main window must outlive this object; the main window holds it as a member.
class SecondaryWindows {
public:
    // The keys window lists `keys`.
    explicit SecondaryWindows(QWidget* mainWindow, QList<KeyRow> keys = {});
    ~SecondaryWindows();
    SecondaryWindows(const SecondaryWindows&) = delete;
    SecondaryWindows& operator=(const SecondaryWindows&) = delete;

    FrmHelpMnu* helpMenu();
    FRm_Help* instructions();
    Frm_About* about();
    Frm_Exit* exitConfirm();
    KeysWindow* keys();

private:
    // Hides the help menu, the instructions and the about window, those that were built.
    void hideHelpWindows();

    QWidget* mainWindow_;
    std::unique_ptr<FrmHelpMnu> helpMenu_;
    std::unique_ptr<FRm_Help> instructions_;
    std::unique_ptr<Frm_About> about_;
    std::unique_ptr<Frm_Exit> exitConfirm_;
    QList<KeyRow> keyRows_;
    std::unique_ptr<KeysWindow> keys_;
};

// Shows a window, restored if minimised, in front and active; a window already shown stays the
// one window.
void showWindow(QWidget* window);

}  // namespace windows
