// The exit confirmation's frame, its question, its picture and its two buttons.
#include "windows/frm_exit.h"

#include <QCloseEvent>
#include <QPushButton>

#include "controls/colors.h"
#include "controls/controlbuilders.h"
#include "controls/image.h"
#include "controls/twips.h"

namespace windows {

namespace {
using controls::makeButton;
using namespace controls::colors;
constexpr controls::FontSpec kQuestion{"Times New Roman", 15.75, true};
}  // namespace

Frm_Exit::Frm_Exit(QWidget* mainWindow)
    : SecondaryWindow(mainWindow, {"GoodBye??", 1470, 1515, 5445, 1575, kWhite, false}) {
    Label1 =
        controls::makeLabel(this, {120, 120, 3615, 735, "Are you Sure You Want To Go ???", kBlue,
                                   controls::Label::Align::Center, std::nullopt, kQuestion});
    Image1 = new controls::Image(this);
    controls::setTwipsGeometry(Image1, 3960, 120, 1215, 1095);
    Image1->setPicture(QPixmap(QStringLiteral(":/pictures/goodbye.png")));
    BtnBye = makeButton(this, {480, 960, 1215, 375, "See Ya !"});
    BtnCancel = makeButton(this, {2280, 960, 1095, 375, "Okay I'll Stay"});
    // Leaving must be a deliberate act. Escape is the key of "Okay I'll Stay", so the window is
    // still left only through one of its buttons; Enter, like Space, presses the button that has
    // the focus (both are auto-default buttons), so "See Ya !" takes a click or the focus moved to
    // it first.
    BtnCancel->setShortcut(QKeySequence(Qt::Key_Escape));
}

void Frm_Exit::showEvent(QShowEvent* event) {
    // Every time the window opens the focus is on staying: "See Ya !" comes first in the tab order,
    // and a stray Space or Enter must not end the game.
    BtnCancel->setFocus(Qt::OtherFocusReason);
    SecondaryWindow::showEvent(event);
}

void Frm_Exit::closeEvent(QCloseEvent* event) {
    // The player leaves this window only through one of its two buttons: a close request from
    // the window manager (a key chord, a taskbar menu) is refused, as the frame has no close box.
    event->ignore();
}

}  // namespace windows
