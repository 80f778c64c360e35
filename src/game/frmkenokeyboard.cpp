// FrmKeno's keyboard: the board's keys and the tab order of the window. The window's own keys
// are the menu bar's (commandtable.h).
#include <QPushButton>

#include "controls/command3d.h"
#include "controls/panel3d.h"
#include "game/boardkeys.h"
#include "game/frmkeno.h"

namespace game {

void FrmKeno::setUpKeyboard() {
    auto* boardKeys = new BoardKeys(ui_.BtnPick, this);

    // Tab goes from the board down the right-hand column, as a game goes (picks, bet, play),
    // then to help and exit; Shift+Tab goes back. Disabled buttons are passed over.
    QWidget* const order[] = {ui_.BtnPick[rules::kBoardNumbers],
                              ui_.btnquik,
                              ui_.btnwcard,
                              ui_.Btnbetup,
                              ui_.btnbetdown,
                              ui_.btnplay,
                              ui_.BtnHelp,
                              ui_.BtnExit};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
        setTabOrder(order[i], order[i + 1]);
        boardKeys->watchInput(order[i + 1]);
    }
    // F1 and Ctrl+Q press "Help !" and "Exit Game" as a click does, so their items are enabled
    // only while the buttons are; so are those of auto play and the largest bet, while play and
    // bet up are.
    for (QWidget* button :
         std::initializer_list<QWidget*>{ui_.BtnHelp, ui_.BtnExit, ui_.btnplay, ui_.Btnbetup}) {
        button->installEventFilter(this);
    }
}

}  // namespace game
