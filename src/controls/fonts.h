// Fonts by the names the windows ask for, with stand-ins for the faces Linux does not have.
#pragma once

#include <QFont>
#include <QString>

class QWidget;

namespace controls {

// Registers the stand-in for every face the windows name that Debian does not ship.
// Call once, after the application object exists and before any window is built.
void installFontSubstitutes();

struct FontSpec {
    const char* family;
    double points;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

QFont makeFont(const FontSpec& spec);

// The windows' own font, which every control that names none of its own takes.
inline constexpr FontSpec kDefaultFont{"MS Sans Serif", 8.25, true};

// Gives a control the font of `spec` at the view's zoom (zoom.h), and keeps its size at 100 % so
// that a later zoom sets it again.
void setDesignFont(QWidget* control, const FontSpec& spec);
// Sets a control's font again at the zoom; nothing for a control that setDesignFont never set.
void applyDesignFont(QWidget* control);

// The face a named family is drawn with: itself when installed, else its stand-in.
QString substituteFamily(const QString& family);

// Loads the face of every font that a window and its shown controls use, so that its first paint
// finds them ready. Meant for the moment right after show(), while the window system maps the
// window and the program would otherwise wait.
void loadFontsOf(const QWidget& window);

}  // namespace controls
