// Design icons: the picture of the right size, read once for the whole run.
#include "controls/designicon.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QHash>
#include <QIcon>
#include <QVariant>
#include <cmath>

#include "services/viewzoom.h"

namespace controls {

namespace {
constexpr const char* kIconBaseProperty = "vantryIconBase";
constexpr const char* kIconFileProperty = "vantryIconFile";
// Must stay in ascending order: pictureFor takes the first size that is large enough and falls
// back on the last.
constexpr int kPictureSizes[] = {24, 48, 72, 96};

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

// The icon of each picture file, read the first time a button needs it and kept until the
// application object goes. An icon keeps what it scales for a paint in Qt's pixmap cache, under
// the key of the picture it read: an icon made anew at every zoom change read its picture anew,
// under a new key, and left the scaled pictures of every change before it in the cache, never
// found again, until the cache's limit (10 MiB) put the oldest out. With one icon a file, a step
// seen again finds its pictures: the cache holds at most one for each button, step and look
// (enabled or disabled), and this table at most the twelve files.
QIcon iconOf(const QString& file) {
    static QHash<QString, QIcon>* icons = nullptr;
    if (icons == nullptr) {
        icons = new QHash<QString, QIcon>;
        qAddPostRoutine([] {
            delete icons;
            icons = nullptr;
        });
    }
    auto known = icons->constFind(file);
    if (known == icons->constEnd()) {
        known = icons->insert(file, QIcon(file));
    }
    return *known;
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
    const QString file = pictureFor(
        base.toString(), services::zoomed(button->iconSize().width()) * button->devicePixelRatio());
    if (button->property(kIconFileProperty).toString() != file) {
        button->setProperty(kIconFileProperty, file);
        button->setIcon(iconOf(file));
    }
}

}  // namespace controls
