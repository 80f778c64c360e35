// GameTable: the game as the program builds it, with the names of the sounds it played, for tests
// that follow a game sound by sound.
#pragma once

#include <QStringList>

#include "kenowindow.h"
#include "rules/winsound.h"

namespace testsupport {

class GameTable : public testsupport::KenoWindow {
public:
    using KenoWindow::KenoWindow;

    // The names of the sounds played so far, in order ("Balldrop", "change", "chunk").
    QStringList sounds() const;
};

// The names of the sounds a game plays for its balls and for a win that takes `sound`.
QStringList gameSounds(rules::WinSound sound);

}  // namespace testsupport
