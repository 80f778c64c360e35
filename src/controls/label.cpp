// Label painting: optional background, then the caption wrapped within the width.
#include "controls/label.h"

#include <QAccessible>
#include <QPainter>

#include "controls/accessiblecontrols.h"

namespace controls {

Label::Label(QWidget* parent) : QWidget(parent) {
    // Labels never take clicks: a click falls through to whatever lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    installAccessibleControls();
}

void Label::setCaption(const QString& caption) {
    if (caption_ != caption) {
        caption_ = caption;
        update();
        // Screen readers read the caption as the label's name: tell them it changed.
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void Label::setSpokenPhrase(Phrase phrase) { phrase_ = std::move(phrase); }

QString Label::spokenText() const { return phrase_ ? phrase_(caption_) : caption_; }

void Label::setForeColor(OleColor color) {
    foreColor_ = color;
    update();
}

void Label::setBackColor(OleColor color) {
    backColor_ = color;
    update();
}

void Label::setTransparent(bool transparent) {
    transparent_ = transparent;
    update();
}

void Label::setAlignment(Align align) {
    align_ = align;
    update();
}

void Label::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!transparent_) {
        painter.fillRect(rect(), toQColor(backColor_));
    }
    int flags = Qt::AlignTop | Qt::TextWordWrap;
    switch (align_) {
        case Align::Left:
            flags |= Qt::AlignLeft;
            break;
        case Align::Right:
            flags |= Qt::AlignRight;
            break;
        case Align::Center:
            flags |= Qt::AlignHCenter;
            break;
    }
    painter.setFont(font());
    painter.setPen(toQColor(foreColor_));
    painter.drawText(rect(), flags, caption_);
}

}  // namespace controls
