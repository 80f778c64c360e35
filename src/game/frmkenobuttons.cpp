// FrmKeno::applyButtons: the enabled states the rules chose, shown on the window's seven buttons.
#include <QPushButton>

#include "controls/command3d.h"
#include "game/frmkeno.h"
#include "rules/buttonstates.h"

namespace game {

void FrmKeno::applyButtons(const rules::ButtonStates& states) {
    const std::pair<QWidget*, std::optional<bool>> buttons[] = {
        {ui_.btnplay, states.play},       {ui_.Btnbetup, states.betUp},
        {ui_.btnbetdown, states.betDown}, {ui_.btnquik, states.quickPick},
        {ui_.btnwcard, states.trashCard}, {ui_.BtnExit, states.exit},
        {ui_.BtnHelp, states.help},
    };
    for (const auto& [button, enabled] : buttons) {
        if (enabled.has_value()) {
            button->setEnabled(*enabled);
        }
    }
}

}  // namespace game
