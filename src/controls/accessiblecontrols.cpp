// The accessible interfaces of Panel3D, Label and NumberCell, and the factory that hands them out.
#include "controls/accessiblecontrols.h"

#include <QAccessibleWidget>

#include "controls/announcer.h"
#include "controls/label.h"
#include "controls/numbercell.h"
#include "controls/panel3d.h"

namespace controls {

namespace {

// Answers Qt's accessibility queries from the live state of the painted controls. Qt calls the
// factory with a class name and an object, and the interface it gets back reads the widget anew at
// each query, keeping no copy that could go stale. Where a control has nothing special to say, the
// query falls through to QAccessibleWidget. No interface is handed out until the factory has been
// installed.
class AccessiblePanel : public QAccessibleWidget {
public:
    explicit AccessiblePanel(Panel3D* panel) : QAccessibleWidget(panel) {}

    // Worked out per call rather than passed to the base constructor, so a panel whose checkable
    // setting changes reports the matching role.
    QAccessible::Role role() const override {
        return panel()->isCheckable() ? QAccessible::CheckBox : QAccessible::StaticText;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (panel()->isCheckable()) {
            state.checkable = true;
            state.checked = panel()->isChecked();
        }
        return state;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (panel()->isCheckable()) {
            // Put first, ahead of whatever actions the base class offers, such as taking the
            // focus.
            names.prepend(toggleAction());
        }
        return names;
    }

    void doAction(const QString& actionName) override {
        if (actionName == toggleAction() && panel()->isCheckable()) {
            // As a click: a disabled panel takes none.
            if (panel()->isEnabled()) {
                panel()->click();
            }
            // Returns for a disabled panel too, so the request ends here without reaching the base
            // class.
            return;
        }
        QAccessibleWidget::doAction(actionName);
    }

    QStringList keyBindingsForAction(const QString& actionName) const override {
        if (actionName == toggleAction()) {
            return {QStringLiteral("Space")};
        }
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }

private:
    // The cast holds because the constructor accepts nothing but a Panel3D.
    Panel3D* panel() const { return static_cast<Panel3D*>(widget()); }
};

class AccessibleLabel : public QAccessibleWidget {
public:
    explicit AccessibleLabel(Label* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        // A name set on purpose wins, as everywhere in Qt.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return static_cast<const Label*>(widget())->spokenText();
        }
        return QAccessibleWidget::text(t);
    }
};

class AccessibleAnnouncer : public QAccessibleWidget {
public:
    explicit AccessibleAnnouncer(Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::StaticText) {}

    // After clear() the name is empty: unlike the label, this does not look at the widget's
    // accessibleName().
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return static_cast<const Announcer*>(widget())->words();
        }
        return QAccessibleWidget::text(t);
    }
};

// Qt asks with the class name from the meta-object, namespace included, then with those of its
// base classes, so a subclass of Panel3D also ends up here. The names must match exactly, and that
// match is what justifies each static_cast.
QAccessibleInterface* controlsFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("controls::Panel3D")) {
        return new AccessiblePanel(static_cast<Panel3D*>(object));
    }
    if (className == QLatin1String("controls::Label")) {
        return new AccessibleLabel(static_cast<Label*>(object));
    }
    if (className == QLatin1String("controls::Announcer")) {
        return new AccessibleAnnouncer(static_cast<Announcer*>(object));
    }
    if (className == QLatin1String("controls::NumberCell")) {
        // Read by its accessible name, which says what its number, colour and marks show.
        return new QAccessibleWidget(static_cast<NumberCell*>(object), QAccessible::StaticText);
    }
    // Null tells Qt that this factory does not know the class, and it looks further.
    return nullptr;
}

}  // namespace

void installAccessibleControls() {
    // The initialiser of a function-local static runs only once, so later calls install nothing.
    static const bool installed = [] {
        QAccessible::installFactory(controlsFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace controls
