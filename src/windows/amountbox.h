// AmountBox: a spin box for an amount of money, written as the game writes amounts.
#pragma once

#include <QDoubleSpinBox>

#include "rules/money.h"

namespace windows {

// Shows its amount in the zero-led dollar format ("$ 50.00", "$ 1,500.00") and takes one typed
// with or without the dollar sign, the blank and the separators ("1500", "$1,500.5"). Amounts are
// whole cents; the arrows and Page Up/Down step by a dollar and ten dollars.
class AmountBox : public QDoubleSpinBox {
    Q_OBJECT
public:
    AmountBox(rules::Money smallest, rules::Money largest, QWidget* parent = nullptr);

    rules::Money amount() const;
    void setAmount(rules::Money amount);

    QString textFromValue(double value) const override;
    double valueFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& position) const override;
};

}  // namespace windows
