// The one table of font stand-ins: metric-compatible faces for the Windows core fonts and
// distinctive bold faces for the decorative ones. All come from Debian font packages that
// scripts/setup.sh installs (fonts-liberation2, fonts-urw-base35).
#include "controls/fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QSet>
#include <QVariant>
#include <QWidget>
#include <cmath>

#include "services/viewzoom.h"

namespace controls {

namespace {
constexpr const char* kDesignPointsProperty = "vantryDesignPoints";
constexpr double kPointsPerInch = 72;

// A font size at the zoom. Faces are drawn at whole pixel sizes, so a size scaled exactly would
// often be rounded up, and a text that just fits its control at 100 % would wrap or clip at the
// zoom: the size is rounded down to whole pixels instead, so that every text takes at most its
// share of the zoomed control. At 100 % the size stays exactly as designed.
double zoomedPoints(double points, const QWidget* control) {
    if (services::zoomPercent() == services::kZoomSteps.front()) {
        return points;
    }
    const double dpi = control->logicalDpiY();
    const double pixels = std::floor(points * dpi / kPointsPerInch * services::zoomFactor() + 1e-9);
    return pixels * kPointsPerInch / dpi;
}

struct Substitute {
    const char* family;
    const char* standIn;
};

constexpr Substitute kSubstitutes[] = {
    {"Times New Roman", "Liberation Serif"},  // metric-compatible with Times New Roman
    {"MS Serif", "Liberation Serif"},
    {"MS Sans Serif", "Liberation Sans"},
    {"NewBrunswick", "URW Bookman"},  // a heavy, rounded display serif for the help button
    {"Southern", "C059"},             // a poster-like bold serif for the bet-up button
};
}  // namespace

void installFontSubstitutes() {
    for (const Substitute& s : kSubstitutes) {
        QFont::insertSubstitution(QString::fromLatin1(s.family), QString::fromLatin1(s.standIn));
    }
}

QString substituteFamily(const QString& family) {
    for (const Substitute& s : kSubstitutes) {
        if (family == QLatin1String(s.family)) {
            return QString::fromLatin1(s.standIn);
        }
    }
    return family;
}

void loadFontsOf(const QWidget& window) {
    QSet<QFont> fonts{window.font()};
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (control->isVisibleTo(&window)) {
            fonts.insert(control->font());
        }
    }
    for (const QFont& font : fonts) {
        // Asking for a metric loads the face and keeps it in the window thread's font cache.
        QFontMetrics(font).height();
    }
}

QFont makeFont(const FontSpec& spec) {
    QFont font(substituteFamily(QString::fromLatin1(spec.family)));
    font.setPointSizeF(spec.points);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    return font;
}

void setDesignFont(QWidget* control, const FontSpec& spec) {
    control->setProperty(kDesignPointsProperty, spec.points);
    QFont font = makeFont(spec);
    font.setPointSizeF(zoomedPoints(spec.points, control));
    control->setFont(font);
}

void applyDesignFont(QWidget* control) {
    const QVariant points = control->property(kDesignPointsProperty);
    if (!points.isValid()) {
        return;
    }
    QFont font = control->font();
    font.setPointSizeF(zoomedPoints(points.toDouble(), control));
    control->setFont(font);
}

}  // namespace controls
