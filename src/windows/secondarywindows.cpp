// The four secondary windows and what each of their buttons shows and hides.
#include "windows/secondarywindows.h"

#include <QPushButton>

#include "controls/endprogram.h"
#include "windows/frm_about.h"
#include "windows/frm_exit.h"
#include "windows/frm_help.h"
#include "windows/frmhelpmnu.h"

namespace windows {

void showWindow(QWidget* window) {
    // A window the player minimised has no taskbar entry to bring it back, and show() leaves a
    // minimised window as it is: restore it first.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

SecondaryWindows::SecondaryWindows(QWidget* mainWindow)
    : mainWindow_(mainWindow),
      helpMenu_(std::make_unique<FrmHelpMnu>(mainWindow)),
      instructions_(std::make_unique<FRm_Help>(mainWindow)),
      about_(std::make_unique<Frm_About>(mainWindow)),
      exitConfirm_(std::make_unique<Frm_Exit>(mainWindow)) {
    connectButtons();
}

SecondaryWindows::~SecondaryWindows() = default;

void SecondaryWindows::connectButtons() {
    // Each connection is made in the window of its button, so it ends with that window.
    const auto onClick = [](QPushButton* button, auto handler) {
        QObject::connect(button, &QPushButton::clicked, button, handler);
    };
    const auto hideHelpWindows = [this] {
        instructions_->hide();
        about_->hide();
        helpMenu_->hide();
    };

    onClick(helpMenu_->BtnAbout, [this] {
        showWindow(about_.get());
        helpMenu_->hide();
    });
    onClick(helpMenu_->BtnHelp, [this] {
        showWindow(instructions_.get());
        helpMenu_->hide();
    });
    onClick(helpMenu_->Command3, hideHelpWindows);
    onClick(instructions_->Command1, hideHelpWindows);
    onClick(about_->BtnReturnAbout, [this] {
        about_->hide();
        helpMenu_->hide();
        instructions_->hide();
        mainWindow_->show();
    });
    onClick(exitConfirm_->BtnBye, [] { controls::endProgram(0); });
    onClick(exitConfirm_->BtnCancel, [this] { exitConfirm_->hide(); });
}

}  // namespace windows
