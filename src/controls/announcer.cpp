// Announcer: its words as its accessible name, each announcement told as the name's change.
#include "controls/announcer.h"

#include <QAccessible>

#include "controls/accessiblecontrols.h"

namespace controls {

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    resize(0, 0);
    installAccessibleControls();
}

void Announcer::announce(const QString& words) {
    words_ = words;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void Announcer::clear() {
    words_.clear();
}

}  // namespace controls
