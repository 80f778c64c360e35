// Labels and command buttons placed in twips with their captions, colours and fonts.
#include "windows/controldesign.h"

#include <QPushButton>

#include "controls/twips.h"

namespace windows {

controls::Label* makeLabel(QWidget* window, const LabelSpec& spec) {
    auto* label = new controls::Label(window);
    controls::setTwipsGeometry(label, spec.left, spec.top, spec.width, spec.height);
    label->setCaption(QString::fromLatin1(spec.caption));
    label->setForeColor(spec.foreColor);
    label->setTransparent(!spec.backColor);
    if (spec.backColor) {
        label->setBackColor(*spec.backColor);
    }
    label->setAlignment(spec.align);
    label->setFont(controls::makeFont(spec.font));
    return label;
}

QPushButton* makeButton(QWidget* window, const ButtonSpec& spec) {
    auto* button = new QPushButton(QString::fromLatin1(spec.caption), window);
    controls::setTwipsGeometry(button, spec.left, spec.top, spec.width, spec.height);
    if (spec.font) {
        button->setFont(controls::makeFont(*spec.font));
    }
    // Enter and Return press it, as Space does: outside a dialog only an auto-default button
    // takes them.
    button->setAutoDefault(true);
    return button;
}

}  // namespace windows
