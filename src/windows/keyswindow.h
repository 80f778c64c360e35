// KeysWindow: every key of the game in one list, with what each does, and a button back to the
// game.
#pragma once

#include <QList>
#include <QString>

#include "windows/secondarywindow.h"

class QPushButton;

namespace controls {
class Label;
}

namespace windows {

// One line of the list: the keys ("Ctrl+N, F2") and what they do.
struct KeyRow {
    QString keys;
    QString what;
};

class KeysWindow : public SecondaryWindow {
    Q_OBJECT
public:
    KeysWindow(QWidget* mainWindow, const QList<KeyRow>& rows);

    // The keys and what they do, one label each, line by line.
    QList<controls::Label*> keyLabels;
    QList<controls::Label*> whatLabels;
    QPushButton* returnButton = nullptr;
};

}  // namespace windows
