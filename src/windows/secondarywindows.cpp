// The secondary windows, built on first use, and what each of their buttons shows and hides.
#include "windows/secondarywindows.h"

#include <QPushButton>

#include "services/endprogram.h"
#include "windows/frm_about.h"
#include "windows/frm_exit.h"
#include "windows/frm_help.h"
#include "windows/frmhelpmnu.h"
#include "windows/keyswindow.h"

namespace windows {

namespace {

// Each connection is made in the window of its button, so it ends with that window.
template <typename Handler>
void onClick(QPushButton* button, Handler handler) {
    QObject::connect(button, &QPushButton::clicked, button, handler);
}

template <typename Window>
void hideIfBuilt(const std::unique_ptr<Window>& window) {
    if (window) {
        window->hide();
    }
}

}  // namespace

void showWindow(QWidget* window) {
    // A window the player minimised has no taskbar entry to bring it back, and show() leaves a
    // minimised window as it is: restore it first.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

SecondaryWindows::SecondaryWindows(QWidget* mainWindow, QList<KeyRow> keys)
    : mainWindow_(mainWindow), keyRows_(std::move(keys)) {}

SecondaryWindows::~SecondaryWindows() = default;

FrmHelpMnu* SecondaryWindows::helpMenu() {
    if (!helpMenu_) {
        helpMenu_ = std::make_unique<FrmHelpMnu>(mainWindow_);
        onClick(helpMenu_->BtnAbout, [this] {
            showWindow(about());
            helpMenu_->hide();
        });
        onClick(helpMenu_->BtnHelp, [this] {
            showWindow(instructions());
            helpMenu_->hide();
        });
        onClick(helpMenu_->Command3, [this] { hideHelpWindows(); });
    }
    return helpMenu_.get();
}

FRm_Help* SecondaryWindows::instructions() {
    if (!instructions_) {
        instructions_ = std::make_unique<FRm_Help>(mainWindow_);
        onClick(instructions_->Command1, [this] { hideHelpWindows(); });
    }
    return instructions_.get();
}

Frm_About* SecondaryWindows::about() {
    if (!about_) {
        about_ = std::make_unique<Frm_About>(mainWindow_);
        onClick(about_->BtnReturnAbout, [this] {
            hideHelpWindows();
            mainWindow_->show();
        });
    }
    return about_.get();
}

Frm_Exit* SecondaryWindows::exitConfirm() {
    if (!exitConfirm_) {
        exitConfirm_ = std::make_unique<Frm_Exit>(mainWindow_);
        onClick(exitConfirm_->BtnBye, [] { services::endProgram(0); });
        onClick(exitConfirm_->BtnCancel, [this] { exitConfirm_->hide(); });
    }
    return exitConfirm_.get();
}

KeysWindow* SecondaryWindows::keys() {
    if (!keys_) {
        keys_ = std::make_unique<KeysWindow>(mainWindow_, keyRows_);
        onClick(keys_->returnButton, [this] { keys_->hide(); });
    }
    return keys_.get();
}

void SecondaryWindows::hideHelpWindows() {
    hideIfBuilt(instructions_);
    hideIfBuilt(about_);
    hideIfBuilt(helpMenu_);
}

}  // namespace windows
