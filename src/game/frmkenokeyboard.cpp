// FrmKeno's keyboard: the board's keys, the tab order of the window and the window's own keys.
#include <QPushButton>
#include <QShortcut>

#include "controls/command3d.h"
#include "controls/panel3d.h"
#include "game/boardkeys.h"
#include "game/frmkeno.h"

namespace game {

void FrmKeno::setUpKeyboard() {
    auto* boardKeys = new BoardKeys(BtnPick, this);

    // Tab goes from the board down the right-hand column, as a game goes (picks, bet, play),
    // then to help and exit; Shift+Tab goes back. Disabled buttons are passed over.
    QWidget* const order[] = {BtnPick[rules::kBoardNumbers],
                              btnquik,
                              btnwcard,
                              Btnbetup,
                              btnbetdown,
                              btnplay,
                              BtnHelp,
                              BtnExit};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
        setTabOrder(order[i], order[i + 1]);
        boardKeys->watchInput(order[i + 1]);
    }

    // F1 asks for help as "Help !" does, Ctrl+Q to leave as "Exit Game" does, and like the
    // buttons they do nothing while a game runs.
    BtnHelp->setShortcut(QKeySequence(Qt::Key_F1));
    BtnExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    const auto addKey = [this](const QKeySequence& key, void (FrmKeno::*command)()) {
        connect(new QShortcut(key, this), &QShortcut::activated, this, command);
    };
    addKey(QKeySequence(Qt::CTRL | Qt::Key_M), &FrmKeno::toggleSound);
    addKey(QKeySequence(Qt::CTRL | Qt::Key_N), &FrmKeno::newGame);
    addKey(QKeySequence(Qt::Key_F2), &FrmKeno::newGame);
    // Zoom as browsers and editors do; Ctrl++ is also Ctrl+Shift+= on many keyboards, and the
    // keypad's keys count alike.
    for (const Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::ControlModifier | Qt::KeypadModifier}) {
        addKey(QKeySequence(QKeyCombination(modifiers, Qt::Key_Plus)), &FrmKeno::zoomIn);
        addKey(QKeySequence(QKeyCombination(modifiers, Qt::Key_Minus)), &FrmKeno::zoomOut);
        addKey(QKeySequence(QKeyCombination(modifiers, Qt::Key_0)), &FrmKeno::zoomToDesignSize);
    }
    addKey(QKeySequence(Qt::CTRL | Qt::Key_Equal), &FrmKeno::zoomIn);
}

}  // namespace game
