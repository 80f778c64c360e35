// SecondaryWindow: the fixed frame, colours and font shared by the help, about and exit windows.
#pragma once

#include <QWidget>

#include "controls/olecolor.h"

namespace windows {

// The colours the windows call standard: the classic grey dialog face and black text. They are
// fixed rather than taken from the desktop theme because the windows put text of fixed colours
// (white, blue, red) on this face, which must stay legible on a dark theme too.
inline constexpr controls::OleColor kStandardFace = 0x00C0C0C0;
inline constexpr controls::OleColor kStandardText = 0x00000000;

// Where a window opens and what frames it, in twips on the screen.
struct WindowFrame {
    const char* title;
    int left;
    int top;
    int width;
    int height;
    controls::OleColor background;
    bool closeBox;
};

class SecondaryWindow : public QWidget {
    Q_OBJECT
public:
    // The window stays above `mainWindow` while shown: it is a tool window transient for it,
    // which also keeps it off the taskbar. It is created hidden.
    SecondaryWindow(QWidget* mainWindow, const WindowFrame& frame);
};

}  // namespace windows
