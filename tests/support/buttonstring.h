// The seven buttons a game locks as one string, in the order of rules::ButtonStates: play, bet
// up, bet down, quick pick, trash card, exit, help; "1" enabled, "0" disabled, "-" left as it
// was. The rules' answers and the window's buttons are compared in it.
#pragma once

#include <QString>

#include "rules/buttonstates.h"

namespace game {
class FrmKeno;
}

namespace testsupport {

// A rule's answer: "1", "0" or "-" for each button.
QString shown(const rules::ButtonStates& states);
// The window's buttons as they are: "1" or "0" for each.
QString buttonsOf(const game::FrmKeno& window);
// What buttons that show `before` show once `states` are applied: each "-" keeps its button.
QString appliedTo(const QString& before, const rules::ButtonStates& states);

}  // namespace testsupport
