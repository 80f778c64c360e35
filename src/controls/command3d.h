// The 3-D command button: a raised push button with a coloured caption and an optional icon.
#pragma once

#include <QAbstractButton>

#include "controls/colors.h"

namespace controls {

class Command3D : public QAbstractButton {
    Q_OBJECT
public:
    explicit Command3D(QWidget* parent = nullptr);

    OleColor foreColor() const { return foreColor_; }
    void setForeColor(OleColor color);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Enter and Return click the button, as Space does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    OleColor foreColor_ = kBlack;
};

}  // namespace controls
