// The control builders: each creates its control on the parent and applies the spec in full.
#include "controls/controlbuilders.h"

#include <QPushButton>

#include "controls/command3d.h"
#include "controls/designicon.h"
#include "controls/line.h"
#include "controls/twips.h"

namespace controls {

// As with the other builders here, the parent owns the control and the caller gets a pointer to
// adjust it. Qt does not show a child added to an already visible parent until show() is called on
// it.
Label* makeLabel(QWidget* parent, const LabelSpec& spec) {
    auto* label = new Label(parent);
    setTwipsGeometry(label, spec.left, spec.top, spec.width, spec.height);
    // Each byte of the caption is read as one Latin-1 character, so 0xE9 becomes é; UTF-8 text
    // would come out as two or more wrong characters.
    label->setCaption(QString::fromLatin1(spec.caption));
    label->setForeColor(spec.foreColor);
    // A spec without a back colour means a see-through label; the colour is dereferenced only when
    // there is one.
    label->setTransparent(!spec.backColor);
    if (spec.backColor) {
        label->setBackColor(*spec.backColor);
    }
    label->setAlignment(spec.align);
    // Without a font in the spec the label keeps the one it has from its parent.
    if (spec.font) {
        setDesignFont(label, *spec.font);
    }
    return label;
}

QPushButton* makeButton(QWidget* parent, const ButtonSpec& spec) {
    auto* button = new QPushButton(QString::fromLatin1(spec.caption), parent);
    setTwipsGeometry(button, spec.left, spec.top, spec.width, spec.height);
    if (spec.font) {
        setDesignFont(button, *spec.font);
    }
    // Enter and Return press it, as Space does: outside a dialog only an auto-default button
    // takes them.
    button->setAutoDefault(true);
    return button;
}

// Unlike a label or a plain button, this spec must carry a font; only the icon may be left out, by
// a null pointer.
Command3D* makeCommand3D(QWidget* parent, const Command3DSpec& spec) {
    auto* button = new Command3D(parent);
    setTwipsGeometry(button, spec.left, spec.top, spec.width, spec.height);
    button->setText(QString::fromLatin1(spec.caption));
    button->setForeColor(spec.foreColor);
    setDesignFont(button, spec.font);
    if (spec.icon != nullptr) {
        setDesignIcon(button, spec.icon, 20);
    }
    return button;
}

// The kind is handed over at construction, and the border and both colours are then set from the
// spec in every case.
Shape* makeShape(QWidget* parent, const ShapeSpec& spec) {
    auto* shape = new Shape(spec.kind, parent);
    setTwipsGeometry(shape, spec.left, spec.top, spec.width, spec.height);
    shape->setBorder(spec.borderColor, spec.borderWidth);
    shape->setBackColor(spec.backColor);
    shape->setFillColor(spec.fillColor);
    return shape;
}

Line* makeLine(QWidget* parent, int x1, int y1, int x2, int y2, OleColor color, int widthPixels) {
    auto* line = new Line(parent);
    line->setEnds(x1, y1, x2, y2);
    line->setPen(color, widthPixels);
    return line;
}

}  // namespace controls
