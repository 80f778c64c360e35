// The buttons' string from a rule's answer, from the window's buttons, and the one applied to the
// other.
#include "buttonstring.h"

#include <QPushButton>
#include <array>

#include "controls/command3d.h"
#include "game/frmkeno.h"

namespace testsupport {

// Each function here gives a button one character at a fixed position, so a rule's answer and the
// window's buttons compare as plain strings. shown and buttonsOf each list the buttons by hand,
// and appliedTo matches them by index alone, so a button added or moved in one list needs the same
// change in the other.
QString shown(const rules::ButtonStates& states) {
    QString text;
    for (const std::optional<bool>& state :
         {states.play, states.betUp, states.betDown, states.quickPick, states.trashCard,
          states.exit, states.help}) {
        text += !state.has_value() ? QLatin1Char('-')
                : *state           ? QLatin1Char('1')
                                   : QLatin1Char('0');
    }
    return text;
}

QString buttonsOf(const game::FrmKeno& window) {
    const game::FrmKenoControls& ui = window.ui();
    QString text;
    for (const QWidget* button :
         std::array<const QWidget*, 7>{ui.btnplay, ui.Btnbetup, ui.btnbetdown, ui.btnquik,
                                       ui.btnwcard, ui.BtnExit, ui.BtnHelp}) {
        text += button->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    }
    return text;
}

QString appliedTo(const QString& before, const rules::ButtonStates& states) {
    const QString change = shown(states);
    QString after = before;
    // Stops at the shorter string. Before "1100000" with change "0-1----" gives "0110000".
    for (qsizetype i = 0; i < after.size() && i < change.size(); ++i) {
        if (change[i] != u'-') {
            after[i] = change[i];
        }
    }
    return after;
}

}  // namespace testsupport
