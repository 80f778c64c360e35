// Label painting: optional background, then the caption wrapped within the width or narrowed to
// fit it on one line.
#include "controls/label.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QPainter>

#include "controls/accessiblecontrols.h"

namespace controls {

namespace {
// The narrowest stretch a one-line caption is given before it is made smaller too: narrower than
// this, bold digits begin to run together.
constexpr int kNarrowestStretch = 75;
constexpr double kSmallerStep = 0.25;  // points
constexpr double kSmallestPoints = 1.0;
}  // namespace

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

void Label::setSpokenPhrase(Phrase phrase) {
    phrase_ = std::move(phrase);
}

QString Label::spokenText() const {
    return phrase_ ? phrase_(caption_) : caption_;
}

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

void Label::setOverflow(Overflow overflow) {
    overflow_ = overflow;
    update();
}

QFont Label::captionFont() const {
    QFont narrowed = font();
    if (overflow_ == Overflow::Wrap) {
        return narrowed;
    }
    const auto fits = [this](const QFont& candidate) {
        return QFontMetricsF(candidate, this).horizontalAdvance(caption_) <= width();
    };
    if (fits(narrowed)) {
        return narrowed;
    }
    for (int stretch = QFont::Unstretched - 1; stretch >= kNarrowestStretch; --stretch) {
        narrowed.setStretch(stretch);
        if (fits(narrowed)) {
            return narrowed;
        }
    }
    while (!fits(narrowed) && narrowed.pointSizeF() - kSmallerStep >= kSmallestPoints) {
        narrowed.setPointSizeF(narrowed.pointSizeF() - kSmallerStep);
    }
    return narrowed;
}

void Label::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!transparent_) {
        painter.fillRect(rect(), toQColor(backColor_));
    }
    int flags = Qt::AlignTop | (overflow_ == Overflow::Wrap ? Qt::TextWordWrap : 0);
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
    painter.setFont(captionFont());
    painter.setPen(toQColor(foreColor_));
    painter.drawText(rect(), flags, caption_);
}

}  // namespace controls
