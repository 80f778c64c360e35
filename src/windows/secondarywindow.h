// SecondaryWindow: the fixed frame, colours and font shared by the help, about and exit windows.
#pragma once

#include <QWidget>

#include "controls/fonts.h"
#include "controls/olecolor.h"

namespace windows {

// The font of a window's title line: the instructions' "Instructions:", the keys window's "Keys:"
// and the about window's "Vantry".
inline constexpr controls::FontSpec kTitleFont{"Times New Roman", 20.25, true};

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
