// FrmKeno's commands beyond the controls: when they may run, the menu bar's states kept up with
// the window, the windows the help menu of the bar opens, and the banner's answer to a key.
#include <QEvent>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include "controls/command3d.h"
#include "controls/panel3d.h"
#include "game/frmkeno.h"
#include "game/gamemenus.h"
#include "windows/frm_about.h"
#include "windows/frm_help.h"
#include "windows/keyswindow.h"
#include "windows/secondarywindows.h"

namespace game {

bool FrmKeno::allowed(rules::Command command) const {
    return rules::commandAllowed(command, commandMoment());
}

void FrmKeno::updateCommands() {
    if (menus_ != nullptr) {
        menus_->update();
    }
}

bool FrmKeno::event(QEvent* event) {
    // A modal box, the game's own or the sound's, holds the window until it is answered.
    if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked) {
        uiState_.boxOpen = event->type() == QEvent::WindowBlocked;
        updateCommands();
    }
    return QWidget::event(event);
}

bool FrmKeno::eventFilter(QObject* watched, QEvent* event) {
    // During auto play a key or a click on the board is the player's stop, and only that.
    if (inputStopsAutoPlay(watched, event)) {
        stopAutoPlay();
        return true;
    }
    // The help and exit items press their buttons, and are enabled exactly while those are; auto
    // play and the largest bet follow play and bet up.
    if (event->type() == QEvent::EnabledChange &&
        (watched == ui_.BtnHelp || watched == ui_.BtnExit || watched == ui_.btnplay ||
         watched == ui_.Btnbetup)) {
        updateCommands();
    }
    return QWidget::eventFilter(watched, event);
}

void FrmKeno::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Which zoom steps fit follows the screen the window is on and the room it leaves.
    if (!screenArea_) {
        connect(windowHandle(), &QWindow::screenChanged, this, &FrmKeno::watchScreen);
        watchScreen(windowHandle()->screen());
    }
}

void FrmKeno::watchScreen(QScreen* screen) {
    disconnect(screenArea_);
    screenArea_ =
        connect(screen, &QScreen::availableGeometryChanged, this, &FrmKeno::updateCommands);
    updateCommands();
}

void FrmKeno::showInstructions() {
    if (allowed(rules::Command::Instructions)) {
        windows::showWindow(windows_->instructions());
    }
}

void FrmKeno::showKeys() {
    if (allowed(rules::Command::Keys)) {
        windows::showWindow(windows_->keys());
    }
}

void FrmKeno::showAbout() {
    if (allowed(rules::Command::About)) {
        windows::showWindow(windows_->about());
    }
}

void FrmKeno::answerInBanner(const QString& answer) {
    // The banner tells the player what a key did until its next message. A banner stopped by a
    // refused game keeps its refusal, which the player still has to act on.
    if (ui_.Timer1->isActive()) {
        ui_.PNLJACKPOT->setCaption(answer);
        ui_.Timer1->start();
    }
}

}  // namespace game
