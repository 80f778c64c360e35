// AmountBox: the game's dollar format in and out of a spin box.
#include "windows/amountbox.h"

#include <cmath>

#include "rules/amountformat.h"

namespace windows {

namespace {

// The digits and the decimal point of a typed amount, without its dollar sign, blanks and
// thousands separators.
QString bareNumber(const QString& text) {
    QString bare;
    for (const QChar c : text) {
        if (c != u'$' && c != u',' && !c.isSpace()) {
            bare += c;
        }
    }
    return bare;
}

}  // namespace

AmountBox::AmountBox(rules::Money smallest, rules::Money largest, QWidget* parent)
    : QDoubleSpinBox(parent) {
    setDecimals(2);
    setRange(smallest.toDouble(), largest.toDouble());
    setSingleStep(1.0);
    setAlignment(Qt::AlignRight);
    // An amount typed below the smallest becomes the smallest when the box is left, rather than
    // the amount the box held before, which the player had meant to change.
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

rules::Money AmountBox::amount() const {
    return rules::Money::fromCents(std::llround(value() * 100.0));
}

void AmountBox::setAmount(rules::Money amount) {
    setValue(amount.toDouble());
}

QString AmountBox::textFromValue(double value) const {
    return QString::fromStdString(rules::formatZeroLed(value));
}

double AmountBox::valueFromText(const QString& text) const {
    return bareNumber(text).toDouble();
}

QValidator::State AmountBox::validate(QString& text, int& position) const {
    Q_UNUSED(position);
    const QString bare = bareNumber(text);
    if (bare.isEmpty()) {
        return QValidator::Intermediate;
    }
    // Digits with at most one point and two decimals; anything else is no amount.
    const qsizetype point = bare.indexOf(u'.');
    for (qsizetype i = 0; i < bare.size(); ++i) {
        if (!bare[i].isDigit() && i != point) {
            return QValidator::Invalid;
        }
    }
    if (point >= 0 && (bare.indexOf(u'.', point + 1) >= 0 || bare.size() - point - 1 > 2)) {
        return QValidator::Invalid;
    }
    bool number = false;
    const double value = bare.toDouble(&number);
    if (!number) {
        return QValidator::Intermediate;
    }
    if (value > maximum()) {
        return QValidator::Invalid;
    }
    return value < minimum() ? QValidator::Intermediate : QValidator::Acceptable;
}

}  // namespace windows
