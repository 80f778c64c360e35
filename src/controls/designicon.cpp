// Design icons: the picture of the right size, read when the size changes.
#include "controls/designicon.h"

#include <QAbstractButton>
#include <QIcon>
#include <QVariant>
#include <cmath>

#include "controls/zoom.h"

namespace controls {

namespace {
constexpr const char* kIconBaseProperty = "vantryIconBase";
constexpr const char* kIconFileProperty = "vantryIconFile";
// Must stay in ascending order: pictureFor takes the first size that is large enough and falls
// back on the last.
constexpr int kPictureSizes[] = {24, 48, 72, 96};

// For 40 pixels this skips 24 and returns the 48 picture; a request above 96 finds no candidate
// and keeps the 96 one.
QString pictureFor(const QString& base, double pixels) {
    int size = kPictureSizes[std::size(kPictureSizes) - 1];
    for (const int candidate : kPictureSizes) {
        if (candidate >= pixels) {
            size = candidate;
            break;
        }
    }
    return QStringLiteral("%1-%2.png").arg(base).arg(size);
}
}  // namespace

void setDesignIcon(QAbstractButton* button, const char* base, int pixels) {
    // The base and the icon size must both be set before applyDesignIcon, which reads them back
    // from the button.
    button->setProperty(kIconBaseProperty, QString::fromLatin1(base));
    button->setIconSize(QSize(pixels, pixels));
    applyDesignIcon(button);
}

void applyDesignIcon(QAbstractButton* button) {
    const QVariant base = button->property(kIconBaseProperty);
    if (!base.isValid()) {
        return;
    }
    // The icon size stays at its 100 % value, so zoom and pixel ratio are multiplied in here.
    const QString file = pictureFor(
        base.toString(), zoomed(button->iconSize().width()) * button->devicePixelRatio());
    // A zoom step that needs the same picture reads nothing again.
    if (button->property(kIconFileProperty).toString() != file) {
        button->setProperty(kIconFileProperty, file);
        button->setIcon(QIcon(file));
    }
}

}  // namespace controls
