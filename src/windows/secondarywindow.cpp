// The shared frame: window flags, fixed size, stored position, palette, default font and icon.
#include "windows/secondarywindow.h"

#include <QIcon>
#include <QShortcut>

#include "controls/colors.h"
#include "controls/fonts.h"
#include "controls/twips.h"

namespace windows {

namespace {
Qt::WindowFlags frameFlags(bool closeBox) {
    // A title bar and nothing the frame does not ask for: no minimise or maximise box; the
    // close box and system menu only where wanted.
    Qt::WindowFlags flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeBox) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    return flags;
}
}  // namespace

SecondaryWindow::SecondaryWindow(QWidget* mainWindow, const WindowFrame& frame)
    : QWidget(mainWindow, frameFlags(frame.closeBox)) {
    setWindowTitle(QString::fromLatin1(frame.title));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/helpicon.png")));

    // Buttons and text take the classic grey face and black text, fixed rather than taken from the
    // desktop theme: the windows put text of fixed colours (white, blue, red) on this face, which
    // must stay legible on a dark theme too.
    QPalette look = palette();
    look.setColor(QPalette::Window, controls::toQColor(frame.background));
    look.setColor(QPalette::WindowText, controls::toQColor(controls::kBlack));
    look.setColor(QPalette::Button, controls::toQColor(controls::kSystemFace));
    look.setColor(QPalette::ButtonText, controls::toQColor(controls::kBlack));
    setPalette(look);
    setAutoFillBackground(true);
    // The default font of the windows, used by every button that names no font of its own.
    controls::setDesignFont(this, controls::kDefaultFont);

    // The designed size is used as the client size: taken as the outer size, the title bar
    // would leave too little room and cut off the bottom row of buttons in every window.
    // The position places the frame's top left corner, as move() does for a window. On
    // Wayland the compositor places every window itself, so there it cannot hold: the windows
    // open where the compositor puts them, over the main window they belong to.
    move(controls::twipsToPixels(frame.left, this), controls::twipsToPixels(frame.top, this));
    controls::setTwipsFixedSize(this, frame.width, frame.height);

    // Escape closes a window that has a close box, as the close box does. The exit window has
    // none: there Escape is the key of staying (see Frm_Exit).
    if (frame.closeBox) {
        connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
                &QWidget::close);
    }
}

}  // namespace windows
